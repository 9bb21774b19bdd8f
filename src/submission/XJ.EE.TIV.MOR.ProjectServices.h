#pragma once
// What the request's life cycle needs of the family's project-services object: the hidden family project
// made for each new or opened request, the loading and display counters that keep programmatic changes from
// counting as user edits, the unit mode and file type shared with the window, the command-line answers and
// the user's parameters.
//
// TMORProjectServices keeps that state itself. The hidden family project is prepared through PrepareProject
// when one is given; without it no family project is made and HasProject answers whether a request asked
// for one since the last CloseProject.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "XJ.EE.Ctrl.Base.h"
#include "XJ.EE.XML.FileWrapper.h"

class TXJParameters;

// The vocation number of this application's hidden family project.
inline constexpr int MORVocationID = 888;

// A switch: "/" or "-" and a name of letters, digits and "_" (then ":" and a value). An absolute path also
// begins with "/": one that exists, or whose name holds "/" or ".", is no switch.
bool IsSwitchArgument(const std::string& Arg);
// The project named as first parameter, "" when the first parameter is a switch or missing; a relative name
// is taken from the folder the program was started in.
std::string ProjectFileArgument(const std::vector<std::string>& Args);

class IMORProjectServices {
public:
    virtual ~IMORProjectServices() = default;

    // The hidden family project for a request of this kind (closing the previous one first).
    virtual bool CreateProject(int VocationID, TXJProjectKind KindOfProject) = 0;
    virtual bool CloseProject() = 0;
    virtual bool HasProject() const = 0;

    // Nesting counters; lowering one at zero raises.
    virtual bool IsProjectLoading() const = 0;
    virtual void SetProjectLoading(bool Value) = 0;
    virtual bool DisplayingData() const = 0;
    virtual void SetDisplayingData(bool Value) = 0;

    virtual TXJFileType FileType() const = 0;
    virtual void SetFileType(TXJFileType Value) = 0;
    virtual TXJUnitMode UnitMode() const = 0;
    virtual void SetUnitMode(TXJUnitMode Value) = 0;
    virtual void SetProjectKind(TXJProjectKind Value) = 0;
    virtual void SetBuildingKind(TXJBuildingKind Value) = 0;

    // "/CAQ" as second command-line parameter: the save question is answered Yes.
    virtual bool CalculateAndQuit() const = 0;
    // The first command-line parameter unless it is a switch ("/CAQ"; an absolute path is no switch).
    virtual std::string ProjectAutoLoaded() const = 0;
    virtual bool AdminMode() const = 0;
    virtual bool ProjectUpdatedDuringOpen() const = 0;
    // Null when the program keeps no parameters (tests).
    virtual TXJParameters* Parameters() = 0;
};

// RAII pairs of the counters: the counter comes down even when the work in between raises.
class TMORLoadingGuard {
public:
    explicit TMORLoadingGuard(IMORProjectServices& S) : FS(S) { FS.SetProjectLoading(true); }
    ~TMORLoadingGuard() { FS.SetProjectLoading(false); }
    TMORLoadingGuard(const TMORLoadingGuard&) = delete;
    TMORLoadingGuard& operator=(const TMORLoadingGuard&) = delete;

private:
    IMORProjectServices& FS;
};

class TMORDisplayGuard {
public:
    explicit TMORDisplayGuard(IMORProjectServices& S) : FS(S) { FS.SetDisplayingData(true); }
    ~TMORDisplayGuard() { FS.SetDisplayingData(false); }
    TMORDisplayGuard(const TMORDisplayGuard&) = delete;
    TMORDisplayGuard& operator=(const TMORDisplayGuard&) = delete;

private:
    IMORProjectServices& FS;
};

// The state kept here; the counters pass the display phases on to the control parameters. It also answers
// the document wrapper (registered by Install, taken back by the destructor).
class TMORProjectServices : public IMORProjectServices, public IXMLFileWrapperServices {
public:
    using TPrepareProject = std::function<bool(int VocationID, TXJProjectKind KindOfProject)>;
    using TCloseProject = std::function<bool()>;

    TMORProjectServices() = default;
    ~TMORProjectServices() override;
    TMORProjectServices(const TMORProjectServices&) = delete;
    TMORProjectServices& operator=(const TMORProjectServices&) = delete;

    // Registers this object with the document wrapper.
    void Install();
    // Reads "/CAQ" and the project to open from the program's arguments (first and second).
    void ReadArguments(const std::vector<std::string>& Args);

    bool CreateProject(int VocationID, TXJProjectKind KindOfProject) override;
    bool CloseProject() override;
    bool HasProject() const override { return FHasProject; }
    bool IsProjectLoading() const override { return FLoading > 0; }
    void SetProjectLoading(bool Value) override;
    bool DisplayingData() const override { return FDisplaying > 0; }
    void SetDisplayingData(bool Value) override;
    TXJFileType FileType() const override { return FFileType; }
    void SetFileType(TXJFileType Value) override { FFileType = Value; }
    TXJUnitMode UnitMode() const override { return FUnitMode; }
    void SetUnitMode(TXJUnitMode Value) override { FUnitMode = Value; }
    void SetProjectKind(TXJProjectKind Value) override;
    void SetBuildingKind(TXJBuildingKind Value) override;
    bool CalculateAndQuit() const override { return FCalculateAndQuit; }
    std::string ProjectAutoLoaded() const override { return FProjectAutoLoaded; }
    bool AdminMode() const override { return FAdminMode; }
    bool ProjectUpdatedDuringOpen() const override { return FProjectUpdatedDuringOpen; }
    TXJParameters* Parameters() override { return FParameters; }

    // IXMLFileWrapperServices
    void SetProjectUpdatedDuringOpen(bool Value) override { FProjectUpdatedDuringOpen = Value; }
    void ClearUpdateFlags() override {}
    bool AcceptsStreamUpgrades() const override { return false; }

    int ProjectLoadingCount() const { return FLoading; }
    int DisplayingDataCount() const { return FDisplaying; }
    void SetAdminMode(bool Value) { FAdminMode = Value; }
    void SetCalculateAndQuit(bool Value) { FCalculateAndQuit = Value; }
    void SetParameters(TXJParameters* Value) { FParameters = Value; }   // not owned

    TPrepareProject PrepareProject;   // makes the hidden family project; none: nothing is made
    TCloseProject ReleaseProject;

private:
    bool FHasProject = false;
    int FLoading = 0;
    int FDisplaying = 0;
    TXJFileType FFileType = ftUndefined;
    TXJUnitMode FUnitMode = umSi;
    bool FCalculateAndQuit = false;
    std::string FProjectAutoLoaded;
    bool FAdminMode = false;
    bool FProjectUpdatedDuringOpen = false;
    bool FInstalled = false;
    TXJParameters* FParameters = nullptr;
};
