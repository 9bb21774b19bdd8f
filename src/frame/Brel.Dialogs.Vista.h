#pragma once
// The frame's message, confirmation and choice dialogs: a task dialog with a main instruction, optional
// content and details, an icon and a title chosen by the message type, and buttons whose captions follow
// the dialog's language. The dialog itself is shown by the user-interface services (plat::UI()).
#include <cstdint>
#include <string>
#include <vector>

#include "Brel.Localisation.h"
#include "Plat.Set.h"
#include "Plat.UIServices.h"

namespace plat {
class TStringList;
}   // namespace plat

enum TBrelMsgDlgButton : std::uint8_t { bmbOK, bmbYes, bmbNo, bmbCancel, bmbRetry };
PLAT_ENUM_HIGH(TBrelMsgDlgButton, bmbRetry)
using TBrelMsgDlgButtons = plat::TSet<TBrelMsgDlgButton>;

// The modal result (plat::TModalResult) of a button: OK 1, Yes 6, No 7, Cancel 2, Retry 4.
int BrelModalResult(TBrelMsgDlgButton Button);
// The caption of a button in a language ("Oui" / "Yes" ...).
std::string BrelButtonCaption(TBrelMsgDlgButton Button, TBrelLangue Language);
// The title of a message type in a language ("Question" for the confirmation type, empty for custom).
std::string BrelDlgTitle(plat::TMsgDlgType DlgType, TBrelLangue Language);

class TBrelDlg {
public:
    TBrelDlg();   // in GetDefaultLanguage()
    explicit TBrelDlg(TBrelLangue Lg);

    TBrelLangue Language() const { return FLanguage; }
    void SetLanguage(TBrelLangue Value) { FLanguage = Value; }

    // The modal result of the pressed button; 2 (cancel) when the dialog closes without one. The buttons
    // show in the order OK, Yes, No, Cancel, Retry; DefButton is a position among them. An empty TitleStr
    // takes the title of DlgType.
    int MessageDlg(const std::string& MsgStr, plat::TMsgDlgType DlgType, TBrelMsgDlgButtons Buttons, int HelpCtx,
                   const std::string& TitleStr = std::string(), const std::string& ContentStr = std::string(),
                   const std::string& ExpandedStr = std::string(), int DefButton = 0);
    // As MessageDlg, with a check box captioned VerifText whose final state goes to VerifResult.
    int MessageDlgWithVerification(const std::string& MsgStr, plat::TMsgDlgType DlgType, TBrelMsgDlgButtons Buttons,
                                   int HelpCtx, const std::string& VerifText, bool& VerifResult,
                                   const std::string& TitleStr = std::string(),
                                   const std::string& ContentStr = std::string(),
                                   const std::string& ExpandedStr = std::string());
    // The position (from 0) of the pressed command link; -1 when the dialog closes without one.
    int CommandsDlg(const std::string& MsgStr, plat::TMsgDlgType DlgType, const plat::TStringList& CustomBtns,
                    int HelpCtx, const std::string& TitleStr = std::string(),
                    const std::string& ContentStr = std::string(), const std::string& ExpandedStr = std::string());
    int CommandsDlg(const std::string& MsgStr, plat::TMsgDlgType DlgType, const std::vector<std::string>& CustomBtns,
                    int HelpCtx, const std::string& TitleStr = std::string(),
                    const std::string& ContentStr = std::string(), const std::string& ExpandedStr = std::string());
    // The position (from 0) of the chosen radio button, confirmed with OK; -1 when the dialog closes
    // without confirming.
    int OptionsDlg(const std::string& MsgStr, plat::TMsgDlgType DlgType, const plat::TStringList& RadioBtns,
                   int HelpCtx, const std::string& TitleStr = std::string(),
                   const std::string& ContentStr = std::string(), const std::string& ExpandedStr = std::string());
    int OptionsDlg(const std::string& MsgStr, plat::TMsgDlgType DlgType, const std::vector<std::string>& RadioBtns,
                   int HelpCtx, const std::string& TitleStr = std::string(),
                   const std::string& ContentStr = std::string(), const std::string& ExpandedStr = std::string());
    // Title "Message", the instruction Msg and the dialog's own OK button.
    void ShowMessage(const std::string& Msg);

private:
    // Steps shared by every dialog: details captions, title, icon, help context, texts.
    plat::TDialogRequest NewRequest(const std::string& MsgStr, plat::TMsgDlgType DlgType, int HelpCtx,
                                    const std::string& TitleStr, const std::string& ContentStr,
                                    const std::string& ExpandedStr) const;
    void AddButtons(plat::TDialogRequest& Request, TBrelMsgDlgButtons Buttons) const;
    static int ResultOf(const plat::TDialogRequest& Request, const plat::TDialogResult& Result);

    TBrelLangue FLanguage;
};
