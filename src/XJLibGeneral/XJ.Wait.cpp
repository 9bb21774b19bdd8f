#include "XJ.Wait.h"

#include "Brel.App.h"
#include "Brel.Debug.h"
#include "Plat.UIServices.h"

const TXJCaption STRTraitementEnCours = {"Traitement en cours"};
const TXJCaption STRUnInstant = {"Un instant s.v.p..."};

namespace {

void RegisterWaitCaptions()
{
    TVeltaLocalizer& loc = GetLocalizer();
    if (loc.Captions(blFR).IndexOfName("STRTraitementEnCours") < 0)
        loc.AddRessString("STRTraitementEnCours", &STRTraitementEnCours);
    if (loc.Captions(blFR).IndexOfName("STRUnInstant") < 0) loc.AddRessString("STRUnInstant", &STRUnInstant);
}

}   // namespace

TfrmAttendre::TfrmAttendre()
{
    RegisterWaitCaptions();
    GetLocalizer().RegisterLocalizerListener(this);
    ApplyCaptions();
}

TfrmAttendre::~TfrmAttendre()
{
    // A localizer already freed has no list to leave; none is made again for it.
    if (TVeltaLocalizer* loc = ExistingLocalizer()) loc->UnRegisterLocalizerListener(this);
    // At exit() the windows may be half gone with the window system: nothing is shown or hidden then.
    if (FVisible && !ProgramExiting()) {
        try {
            DisplayEnd();
        } catch (...) {
        }
    }
}

void TfrmAttendre::ApplyCaptions()
{
    TVeltaLocalizer& loc = GetLocalizer();
    FCaption = loc.GetRessString(&STRTraitementEnCours);
    FMessage = loc.GetRessString(&STRUnInstant);
}

void TfrmAttendre::LocalizationChanged()
{
    ApplyCaptions();
    if (FVisible) plat::UI().UpdateWaitForm(FMessage);
}

void TfrmAttendre::DisplayStart(IBrelControl* Parent)
{
    FParent = Parent;
    if (FParent) {
        FLeft = FParent->Left() + (FParent->Width() - FormWidth) / 2;
        FTop = FParent->Top() + (FParent->Height() - FormHeight) / 2;
        FParent->SetEnabled(false);
    }
    try {
        plat::IUIServices& ui = plat::UI();
        ui.ProcessPendingEvents();
        ui.ShowWaitForm(FCaption, FMessage);
    } catch (...) {
        if (FParent) FParent->SetEnabled(true);
        throw;
    }
    FVisible = true;
}

void TfrmAttendre::DisplayEnd()
{
    // The parent comes back first: it must not stay disabled even when hiding the form fails.
    if (FParent) FParent->SetEnabled(true);
    FVisible = false;
    plat::UI().HideWaitForm();
}

void InitializeXJWait()
{
    GetDebugInfo().LogUnitUsed(UnitVersionLine("XJ.Wait.cpp"));
    RegisterWaitCaptions();
}
