/*
 * Implements IMORProjectServices by forwarding each call to the TXJKALApplication it was given.
 * The only state it keeps is FRequested: CreateProject sets it before the application is called,
 * and CloseProject clears it before the application is called. HasProject therefore reports that
 * flag and not the outcome of either call.
 */
#include "XJ.EE.TIV.MOR.KALServices.h"

#include "Brel.ProgramInfo.h"
#include "TXJKALApplication.h"

// The flag is set before the call, so it stays true even when CreateProject returns false or
// throws. The project kind is applied before the project is created.
bool TMORKALServices::CreateProject(int VocationID, TXJProjectKind KindOfProject)
{
    FRequested = true;
    FKAL.SetProjectKind(KindOfProject);
    return FKAL.CreateProject(VocationID, KindOfProject);
}

// The flag is cleared before the call, so HasProject answers false even when the close fails.
bool TMORKALServices::CloseProject()
{
    FRequested = false;
    return FKAL.CloseProject();
}

bool TMORKALServices::IsProjectLoading() const { return FKAL.IsProjectLoading(); }
void TMORKALServices::SetProjectLoading(bool Value) { FKAL.SetIsProjectLoading(Value); }
bool TMORKALServices::DisplayingData() const { return FKAL.DisplayingData(); }
void TMORKALServices::SetDisplayingData(bool Value) { FKAL.SetDisplayingData(Value); }
TXJFileType TMORKALServices::FileType() const { return FKAL.FileType(); }
void TMORKALServices::SetFileType(TXJFileType Value) { FKAL.SetFileType(Value); }
TXJUnitMode TMORKALServices::UnitMode() const { return FKAL.UnitMode(); }
void TMORKALServices::SetUnitMode(TXJUnitMode Value) { FKAL.SetUnitMode(Value); }
void TMORKALServices::SetProjectKind(TXJProjectKind Value) { FKAL.SetProjectKind(Value); }
void TMORKALServices::SetBuildingKind(TXJBuildingKind Value) { FKAL.SetBuildingKind(Value); }
bool TMORKALServices::CalculateAndQuit() const { return FKAL.CalculateAndQuit(); }
// From the arguments here: an absolute path to a missing file is still a file (its message is shown).
std::string TMORKALServices::ProjectAutoLoaded() const { return ProjectFileArgument(ProgramArguments()); }
bool TMORKALServices::AdminMode() const { return FKAL.AdminMode(); }
bool TMORKALServices::ProjectUpdatedDuringOpen() const { return FKAL.ProjectUpdatedDuringOpen(); }
// Returns the address of the application's parameters object, which is never null on this path.
TXJParameters* TMORKALServices::Parameters() { return &FKAL.Parameters(); }
