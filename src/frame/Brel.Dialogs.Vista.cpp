/*
 * Builds task-dialog requests for message, choice and option dialogs, then turns what the dialog
 * reports back into a modal result or a position. Each public dialog method starts from
 * NewRequest, which fills the texts, the title, the icon flag and the details captions from the
 * object's language. The method then adds its own buttons, command links or radio buttons, hands
 * the request to plat::UI().ShowDialog and maps the result. ButtonInfos ties each
 * TBrelMsgDlgButton value to its platform button, its modal result and its two captions.
 * ShowMessage fills its request without NewRequest.
 */
#include "Brel.Dialogs.Vista.h"

#include "Plat.StringList.h"

namespace {

// One row per frame button, with the platform button, the modal result it yields and its French
// and English captions. The table is indexed by the TBrelMsgDlgButton value, so its rows must keep
// the enumeration's order.
struct TButtonInfo {
    plat::TMsgDlgBtn Button;
    int ModalResult;
    const char* French;
    const char* English;
};

// In TBrelMsgDlgButton order, which is also the order the buttons show in.
const TButtonInfo ButtonInfos[] = {
    {plat::mbOK, plat::mrOk, "OK", "OK"},
    {plat::mbYes, plat::mrYes, "Oui", "Yes"},
    {plat::mbNo, plat::mrNo, "Non", "No"},
    {plat::mbCancel, plat::mrCancel, "Annuler", "Cancel"},
    {plat::mbRetry, plat::mrRetry, "Relancer", "Retry"},
};

// Indexed by the plat::TMsgDlgType value, so the entries must follow that enumeration's order. The
// empty last entry is the title of the custom type.
const char* const TitlesFR[] = {"Avertissement", "Erreur", "Information", "Question", ""};
const char* const TitlesEN[] = {"Warning", "Error", "Information", "Question", ""};

// Lets the TStringList overloads forward to the vector overloads.
std::vector<std::string> ToVector(const plat::TStringList& sl) { return sl.ToVector(); }

}   // namespace

int BrelModalResult(TBrelMsgDlgButton Button)
{
    // A value past bmbRetry would lie outside ButtonInfos, so it gives mrNone instead of being
    // read from the table.
    return Button <= bmbRetry ? ButtonInfos[Button].ModalResult : plat::mrNone;
}

std::string BrelButtonCaption(TBrelMsgDlgButton Button, TBrelLangue Language)
{
    // The same bound as BrelModalResult: an out-of-range value gets an empty caption.
    if (Button > bmbRetry) return std::string();
    return Language == blEN ? ButtonInfos[Button].English : ButtonInfos[Button].French;
}

std::string BrelDlgTitle(plat::TMsgDlgType DlgType, TBrelLangue Language)
{
    // Types past mtCustom have no entry and get an empty title, as mtCustom itself does.
    if (DlgType > plat::mtCustom) return std::string();
    return Language == blEN ? TitlesEN[DlgType] : TitlesFR[DlgType];
}

// The language is read once, when the object is built; a later change of the user's locale reaches
// it only through SetLanguage.
TBrelDlg::TBrelDlg() : FLanguage(GetDefaultLanguage()) {}

TBrelDlg::TBrelDlg(TBrelLangue Lg) : FLanguage(Lg) {}

plat::TDialogRequest TBrelDlg::NewRequest(const std::string& MsgStr, plat::TMsgDlgType DlgType, int HelpCtx,
                                          const std::string& TitleStr, const std::string& ContentStr,
                                          const std::string& ExpandedStr) const
{
    plat::TDialogRequest r;
    r.DlgType = DlgType;
    // English only for blEN; any other value gives French.
    r.Language = FLanguage == blEN ? plat::dlEnglish : plat::dlFrench;
    if (FLanguage == blEN) {
        r.CollapseCaption = "Click to hide";
        r.ExpandCaption = "Click to see more";
    } else {
        // In French both states of the details control carry the same caption.
        r.CollapseCaption = "Détails";
        r.ExpandCaption = "Détails";
    }
    // An empty TitleStr falls back to the type's title, so a custom-type dialog with no TitleStr
    // has an empty title.
    r.Title = TitleStr.empty() ? BrelDlgTitle(DlgType, FLanguage) : TitleStr;
    // Every type but the custom one shows its icon.
    r.ShowIcon = DlgType != plat::mtCustom;
    r.HelpContext = HelpCtx;
    r.Instruction = MsgStr;
    r.Content = ContentStr;
    r.ExpandedText = ExpandedStr;
    return r;
}

void TBrelDlg::AddButtons(plat::TDialogRequest& Request, TBrelMsgDlgButtons Buttons) const
{
    // Walks the enumeration rather than the set, so the buttons always show as OK, Yes, No,
    // Cancel, Retry, whatever order the caller built the set in. Captions stay paired with buttons
    // by position.
    for (TBrelMsgDlgButton b : plat::EnumValues<TBrelMsgDlgButton>()) {
        if (!Buttons.Contains(b)) continue;
        Request.Buttons.push_back(ButtonInfos[b].Button);
        Request.ButtonCaptions.push_back(BrelButtonCaption(b, FLanguage));
    }
}

// A modal result that no button of the request produces becomes mrCancel. For example, with
// buttons Yes and No, a reported mrNone returns mrCancel (2).
int TBrelDlg::ResultOf(const plat::TDialogRequest& Request, const plat::TDialogResult& Result)
{
    // Only a button of the dialog counts; closing it any other way is a cancel.
    for (plat::TMsgDlgBtn b : Request.Buttons)
        if (plat::ModalResultOf(b) == Result.ModalResult) return Result.ModalResult;
    return plat::mrCancel;
}

int TBrelDlg::MessageDlg(const std::string& MsgStr, plat::TMsgDlgType DlgType, TBrelMsgDlgButtons Buttons, int HelpCtx,
                         const std::string& TitleStr, const std::string& ContentStr, const std::string& ExpandedStr,
                         int DefButton)
{
    plat::TDialogRequest r = NewRequest(MsgStr, DlgType, HelpCtx, TitleStr, ContentStr, ExpandedStr);
    AddButtons(r, Buttons);
    // Set after AddButtons. It is a position in Request.Buttons, so with Yes and No a value of 1
    // means No.
    r.DefaultButton = DefButton;
    const plat::TDialogResult res = plat::UI().ShowDialog(r);
    return ResultOf(r, res);
}

int TBrelDlg::MessageDlgWithVerification(const std::string& MsgStr, plat::TMsgDlgType DlgType,
                                         TBrelMsgDlgButtons Buttons, int HelpCtx, const std::string& VerifText,
                                         bool& VerifResult, const std::string& TitleStr, const std::string& ContentStr,
                                         const std::string& ExpandedStr)
{
    plat::TDialogRequest r = NewRequest(MsgStr, DlgType, HelpCtx, TitleStr, ContentStr, ExpandedStr);
    AddButtons(r, Buttons);
    r.VerificationText = VerifText;
    const plat::TDialogResult res = plat::UI().ShowDialog(r);
    // The box's state is passed back whichever way the dialog closed, including a cancel.
    VerifResult = res.VerificationChecked;
    return ResultOf(r, res);
}

int TBrelDlg::CommandsDlg(const std::string& MsgStr, plat::TMsgDlgType DlgType, const plat::TStringList& CustomBtns,
                          int HelpCtx, const std::string& TitleStr, const std::string& ContentStr,
                          const std::string& ExpandedStr)
{
    // Converts the list and defers to the vector overload, which does the work.
    return CommandsDlg(MsgStr, DlgType, ToVector(CustomBtns), HelpCtx, TitleStr, ContentStr, ExpandedStr);
}

int TBrelDlg::CommandsDlg(const std::string& MsgStr, plat::TMsgDlgType DlgType,
                          const std::vector<std::string>& CustomBtns, int HelpCtx, const std::string& TitleStr,
                          const std::string& ContentStr, const std::string& ExpandedStr)
{
    plat::TDialogRequest r = NewRequest(MsgStr, DlgType, HelpCtx, TitleStr, ContentStr, ExpandedStr);
    // No buttons are added, so the command links are the only choices the result can name.
    r.CommandLinks = CustomBtns;
    const plat::TDialogResult res = plat::UI().ShowDialog(r);
    // An index outside the list gives -1. For example, with 3 links an index of 3 or of -1 answers
    // -1.
    if (res.CommandLinkIndex < 0 || res.CommandLinkIndex >= int(CustomBtns.size())) return -1;
    return res.CommandLinkIndex;
}

int TBrelDlg::OptionsDlg(const std::string& MsgStr, plat::TMsgDlgType DlgType, const plat::TStringList& RadioBtns,
                         int HelpCtx, const std::string& TitleStr, const std::string& ContentStr,
                         const std::string& ExpandedStr)
{
    return OptionsDlg(MsgStr, DlgType, ToVector(RadioBtns), HelpCtx, TitleStr, ContentStr, ExpandedStr);
}

int TBrelDlg::OptionsDlg(const std::string& MsgStr, plat::TMsgDlgType DlgType,
                         const std::vector<std::string>& RadioBtns, int HelpCtx, const std::string& TitleStr,
                         const std::string& ContentStr, const std::string& ExpandedStr)
{
    plat::TDialogRequest r = NewRequest(MsgStr, DlgType, HelpCtx, TitleStr, ContentStr, ExpandedStr);
    r.RadioButtons = RadioBtns;
    // The first radio button is preselected, so pressing OK without a click answers 0.
    r.DefaultRadio = 0;
    // The task dialog's own OK button confirms the choice.
    r.Buttons.push_back(plat::mbOK);
    r.ButtonCaptions.push_back(BrelButtonCaption(bmbOK, FLanguage));
    const plat::TDialogResult res = plat::UI().ShowDialog(r);
    // Any close other than OK gives -1, and so does an index outside the list. With an empty list
    // every outcome is -1.
    if (res.ModalResult != plat::mrOk || res.RadioIndex < 0 || res.RadioIndex >= int(RadioBtns.size())) return -1;
    return res.RadioIndex;
}

// Skips NewRequest, so the dialog has no type title, no details captions and no help context.
void TBrelDlg::ShowMessage(const std::string& Msg)
{
    plat::TDialogRequest r;
    r.DlgType = plat::mtCustom;
    r.Language = FLanguage == blEN ? plat::dlEnglish : plat::dlFrench;
    r.Title = "Message";
    r.Instruction = Msg;
    r.ShowIcon = false;
    r.Buttons.push_back(plat::mbOK);
    r.ButtonCaptions.push_back(BrelButtonCaption(bmbOK, FLanguage));
    plat::UI().ShowDialog(r);
}
