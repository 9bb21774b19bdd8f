/*
 * Sets up the submission tool's application object and drives the progress bar and status panel
 * that a window may attach. Each progress step skips whichever of the two is unset.
 */
#include "XJ.EE.MOR.App.h"

#include "Brel.Debug.h"
#include "Brel.Options.h"
#include "Plat.UIServices.h"

void TXJAppMOR::Create()
{
    TVeltaApplication::Create();
    // The progress widgets start unset until a window lends them. Without a configuration object,
    // the developer features stay off.
    FProgressBar = nullptr;
    FProgressStatusPanel = nullptr;
    SetClient(vakPLIM_TIV);
    SetApp(vaaTIV_Evoluation_MOR);
    TBrelOptions* config = ConfigOptions();
    FDevFeatures = config ? config->GetSwitchState("APP_CONFIG DevFeatures", false) : false;
    FBuildingAutoSave = true;
}

bool TXJAppMOR::ShowHelp(int /*TopicID*/) { return false; }
bool TXJAppMOR::ShowHelp(IBrelControl* /*Ctrl*/) { return false; }
bool TXJAppMOR::ShowHelp(const std::string& /*TopicURL*/) { return false; }

void TXJAppMOR::Initialize() { TVeltaApplication::Initialize(); }

void TXJAppMOR::BeginProgress(int Max)
{
    if (FProgressBar) {
        FProgressBar->SetPosition(0);
        if (Max >= 0) FProgressBar->SetMax(Max);
        FProgressBar->SetVisible(true);
    }
    if (FProgressStatusPanel) FProgressStatusPanel->SetText("");
}

void TXJAppMOR::UpdateProgress(const std::string& sMsg, int cpt, int MaxItem)
{
    if (FProgressBar) {
        // A negative position or maximum leaves the current value unchanged, so a message alone
        // can be shown by passing -1 for both.
        if (cpt >= 0) FProgressBar->SetPosition(cpt);
        if (MaxItem >= 0) FProgressBar->SetMax(MaxItem);
        FProgressBar->Repaint();
    }
    if (FProgressStatusPanel) FProgressStatusPanel->SetText(sMsg);
    // Pending events are processed so that the repaint and the new text appear while the caller's
    // work continues.
    plat::UI().ProcessPendingEvents();
}

void TXJAppMOR::EndProgress()
{
    if (FProgressBar) FProgressBar->SetVisible(false);
    if (FProgressStatusPanel) FProgressStatusPanel->SetText("");
}

TXJAppMOR* GetMORApplication() { return dynamic_cast<TXJAppMOR*>(AppInstance()); }

void InitializeMORApp() { GetDebugInfo().LogUnitUsed(UnitVersionLine("XJ.EE.MOR.App.cpp")); }
