/*
 * Fills the texts of the notice about moving an older project into another vocation and shows them
 * in one of three ways: in silent mode it picks the first choice and records an update flag;
 * otherwise it uses the registered view if there is one, else the user-interface services' task
 * dialog. Each presentation clears FTexts, fills the labels with "%voc" replaced by a vocation
 * name from the template root, and then calls Show, which leaves the selected radio index in
 * FSelected. The form, the view pointer and the start-up flag are file-scope state, and
 * FinalizeMergeDlg clears all three.
 */
#include "TFrmMergeDlg.h"

#include <memory>

#include "Brel.Debug.h"
#include "Plat.Text.h"
#include "Plat.UIServices.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.Localization.h"

namespace {

// The panel's own text, fixed in the form.
const char* const ChoiceLabelText =
    "En l'important dans cette version du KAL, il peut être transformé dans l'une des vocations de référence "
    "suivantes (indiquez votre choix) :";

// Made on first use by FrmMergeDlg and destroyed by FinalizeMergeDlg, so a reference returned
// earlier is valid only until finalization.
std::unique_ptr<TFrmMergeDlg> Frm_MergeDlg;
// Not owned. While it is nullptr, Show falls back to the services' task dialog.
IMergeDlgView* View = nullptr;
// Makes InitializeMergeDlg log the version line once per start-up/shut-down cycle.
bool Initialized = false;

std::string WithVocation(const TXJCaption& Caption, int Vocation)
{
    // Every occurrence is replaced, in any letter case, so a caption written with "%VOC" is filled
    // too.
    return plat::StringReplace(GetLocalizer().GetRessString(&Caption), "%voc", MergeDlgVocationName(Vocation),
                               plat::rfReplaceAll | plat::rfIgnoreCase);
}

}   // namespace

std::string MergeDlgVocationName(int Vocation)
{
    // Any missing link (no host, no template root, or no vocation with that number) falls back to
    // the number in decimal, e.g. 24 gives "24".
    IXJRootContainerHost* host = GetRootContainerHost();
    IXMLVocationContainerPtr root = host ? host->TemplateRoot() : nullptr;
    IXMLVocationPtr item = root ? root->Get_VocationItem()->FindByIndex(Vocation) : nullptr;
    return item ? item->Get_DisplayName() : std::to_string(Vocation);
}

TFrmMergeDlg& FrmMergeDlg()
{
    // Created lazily on the first call; later calls return the same instance.
    if (!Frm_MergeDlg) Frm_MergeDlg = std::make_unique<TFrmMergeDlg>();
    return *Frm_MergeDlg;
}

void SetMergeDlgView(IMergeDlgView* NewView) { View = NewView; }

void TFrmMergeDlg::ShowVocationChange(int OldVocation, int NewVocation)
{
    // Reset first so that fields set by an earlier presentation, such as the choice panel, do not
    // carry over into this one.
    FTexts = TMergeDlgTexts{};
    FTexts.FromVoc = WithVocation(STRCeProjetCrDansUne, OldVocation);
    FTexts.ToVoc = WithVocation(STREnImportantDansCette, NewVocation);
    Show();
}

void TFrmMergeDlg::ChooseVocation(int& Chosen, int OldVocation, int Candidate1, int Candidate2)
{
    FTexts = TMergeDlgTexts{};
    FTexts.FromVoc = WithVocation(STRCeProjetCrDansUne, OldVocation);
    FTexts.ChoiceVisible = true;
    FTexts.ChoiceLabel = ChoiceLabelText;
    FTexts.Choice1 = MergeDlgVocationName(Candidate1);
    FTexts.Choice2 = MergeDlgVocationName(Candidate2);
    Show();
    // Only a selection of 0 gives Candidate1. For example, ChooseVocation(c, 3, 24, 25) closed
    // with FSelected -1 or 1 sets c to 25.
    Chosen = FSelected == 0 ? Candidate1 : Candidate2;
}

void TFrmMergeDlg::ShowZoneCategoryMerge(int Vocation)
{
    FTexts = TMergeDlgTexts{};
    FTexts.FromVoc = WithVocation(STRCeProjetCrDansUne, Vocation);
    // This second line takes no vocation name, so it is read as is rather than passed through
    // WithVocation.
    FTexts.ToVoc = GetLocalizer().GetRessString(&STRCelleCiFutSujetteUne);
    Show();
}

TMergeDlgLayout TFrmMergeDlg::ArrangeControls(int FromVocHeight, int ToVocHeight, int ChoiceHeight, bool ChoiceVisible)
{
    TMergeDlgLayout l;
    l.Left = 8;
    l.FromVocTop = 8;
    // Worked example: FromVocHeight 30 gives ToVocTop 8 + 30 + 16 = 54. With the choice shown and
    // ChoiceHeight 60, ClientHeight is 54 + 60 + 45 = 159.
    l.ToVocTop = l.FromVocTop + FromVocHeight + 16;
    // The panel shares Lbl_ToVoc's top because it shows in that label's place.
    l.ChoiceTop = l.ToVocTop;
    l.ClientHeight = (ChoiceVisible ? l.ChoiceTop + ChoiceHeight : l.ToVocTop + ToVocHeight) + 45;
    return l;
}

void TFrmMergeDlg::Show()
{
    // Starts at "none" so that every path below either sets a selection or leaves -1.
    FSelected = -1;
    IXJRootContainerHost* host = GetRootContainerHost();
    // Silent mode returns before any view or dialog. This is the only path that adds
    // ufVocationChange.
    if (host && host->SilentMode()) {
        FSelected = 0;
        host->AddUpdateFlag(ufVocationChange);
        return;
    }
    if (View) {
        FSelected = View->Execute(FTexts);
        return;
    }
    plat::TDialogRequest request;
    request.DlgType = plat::mtInformation;
    request.Title = FTexts.Caption;
    request.Instruction = FTexts.FromVoc;
    // With the choice shown, the choice label takes the place of the ToVoc text as the dialog
    // content.
    request.Content = FTexts.ChoiceVisible ? FTexts.ChoiceLabel : FTexts.ToVoc;
    if (FTexts.ChoiceVisible) {
        request.RadioButtons = {FTexts.Choice1, FTexts.Choice2};
        request.DefaultRadio = -1;   // nothing chosen in advance, as in the form
    }
    request.Buttons = {plat::mbOK};
    request.ButtonCaptions = {FTexts.OkCaption};
    // Whatever radio index the services report becomes the selection that ChooseVocation reads.
    FSelected = plat::UI().ShowDialog(request).RadioIndex;
}

void InitializeMergeDlg()
{
    // A second call does nothing until FinalizeMergeDlg clears the flag.
    if (Initialized) return;
    Initialized = true;
    GetDebugInfo().LogUnitUsed(UnitVersionLine("TFrmMergeDlg.cpp"));
}

void FinalizeMergeDlg()
{
    // Clearing Initialized lets a later InitializeMergeDlg log the unit's version line again.
    Frm_MergeDlg.reset();
    View = nullptr;
    Initialized = false;
}
