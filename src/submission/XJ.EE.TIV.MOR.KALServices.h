#pragma once
// The request's life cycle on the family's project-services object (the program's one TXJKALApplication).
//
// The hidden family project is asked for at every new project and open, as the family does. The request
// itself does not depend on it: when the family project cannot be made (an installation without the
// family's container), the request is still edited, marked modified and saved. HasProject therefore answers
// whether a request asked for a family project since the last close, made or not.
#include "XJ.EE.TIV.MOR.ProjectServices.h"

class TXJKALApplication;

class TMORKALServices final : public IMORProjectServices {
public:
    explicit TMORKALServices(TXJKALApplication& KAL) : FKAL(KAL) {}   // not owned

    bool CreateProject(int VocationID, TXJProjectKind KindOfProject) override;
    bool CloseProject() override;
    bool HasProject() const override { return FRequested; }
    bool IsProjectLoading() const override;
    void SetProjectLoading(bool Value) override;
    bool DisplayingData() const override;
    void SetDisplayingData(bool Value) override;
    TXJFileType FileType() const override;
    void SetFileType(TXJFileType Value) override;
    TXJUnitMode UnitMode() const override;
    void SetUnitMode(TXJUnitMode Value) override;
    void SetProjectKind(TXJProjectKind Value) override;
    void SetBuildingKind(TXJBuildingKind Value) override;
    bool CalculateAndQuit() const override;
    std::string ProjectAutoLoaded() const override;
    bool AdminMode() const override;
    bool ProjectUpdatedDuringOpen() const override;
    TXJParameters* Parameters() override;

    TXJKALApplication& KAL() { return FKAL; }

private:
    TXJKALApplication& FKAL;
    bool FRequested = false;
};
