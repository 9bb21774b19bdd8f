/*
 * Parses the program's arguments into the project file to open and the /CAQ answer. It keeps
 * whether a hidden family project exists, along with the loading and display nesting counters.
 * Creating and closing that project go through the optional PrepareProject and ReleaseProject
 * callbacks, and either one can refuse. The control parameters are told of the project kind, the
 * display state and the closing.
 */
#include "XJ.EE.TIV.MOR.ProjectServices.h"

#include <cctype>

#include "Brel.ProgramInfo.h"
#include "Plat.Exceptions.h"
#include "Plat.Text.h"
#include "XJ.EE.XML.ControlParameters.h"

bool IsSwitchArgument(const std::string& Arg)
{
    if (Arg.size() < 2 || (Arg[0] != '/' && Arg[0] != '-')) return false;
    if (IsPathArgument(Arg)) return false;
    // The name runs from the second character up to the first ":". So "/CAQ" gives "CAQ" and
    // "-x:1" gives "x", while "/:1" gives an empty name and is no switch.
    const std::string name = Arg.substr(1, Arg.find(':') == std::string::npos ? std::string::npos : Arg.find(':') - 1);
    if (name.empty()) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != ' ') return false;
    return true;
}

std::string ProjectFileArgument(const std::vector<std::string>& Args)
{
    if (Args.empty() || Args[0].empty() || IsSwitchArgument(Args[0])) return std::string();
    return ArgumentPath(Args[0]);
}

TMORProjectServices::~TMORProjectServices()
{
    // It unregisters only while it is still the registered services, so a later Install by another
    // object is not undone.
    if (FInstalled && GetFileWrapperServices() == this) SetFileWrapperServices(nullptr);
}

void TMORProjectServices::Install()
{
    SetFileWrapperServices(this);
    FInstalled = true;
}

void TMORProjectServices::ReadArguments(const std::vector<std::string>& Args)
{
    FProjectAutoLoaded.clear();
    FCalculateAndQuit = false;
    FProjectAutoLoaded = ProjectFileArgument(Args);
    // Only the second argument is tested, regardless of case. "/CAQ" given first yields neither a
    // project file nor CalculateAndQuit.
    if (Args.size() > 1) FCalculateAndQuit = plat::SameText(Args[1], "/CAQ");
}

bool TMORProjectServices::CreateProject(int VocationID, TXJProjectKind KindOfProject)
{
    if (FHasProject && !CloseProject()) return false;
    SetProjectKind(KindOfProject);
    // The kind is set before PrepareProject runs, so a refused preparation leaves the new kind in
    // place and no project.
    if (PrepareProject && !PrepareProject(VocationID, KindOfProject)) return false;
    FHasProject = true;
    return true;
}

bool TMORProjectServices::CloseProject()
{
    if (!FHasProject) return true;
    // A refusal keeps the project, and the control parameters are left untouched.
    if (ReleaseProject && !ReleaseProject()) return false;
    FHasProject = false;
    ControlParameters().Set_XMLProjet(nullptr);
    return true;
}

void TMORProjectServices::SetProjectLoading(bool Value)
{
    if (Value) {
        ++FLoading;
        return;
    }
    // It raises before decrementing, so an unbalanced call leaves the counter at 0.
    if (FLoading < 1) throw plat::Exception("ERREUR : ProjectLoading à Zero !!!");
    --FLoading;
}

void TMORProjectServices::SetDisplayingData(bool Value)
{
    if (!Value && FDisplaying < 1) throw plat::Exception("ERREUR : DisplayingData à Zero !!!");
    // The control parameters are told on every call, nested ones included, before the counter
    // moves.
    ControlParameters().Set_DisplayingData(Value);
    FDisplaying += Value ? 1 : -1;
}

void TMORProjectServices::SetProjectKind(TXJProjectKind Value) { ControlParameters().Set_ProjectKind(Value); }

void TMORProjectServices::SetBuildingKind(TXJBuildingKind Value) { ControlParameters().Set_BuildingKind(Value); }
