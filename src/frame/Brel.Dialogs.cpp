/*
 * Titles a message box by language and type, and shows it through TBrelDlg::MessageDlg.
 */
#include "Brel.Dialogs.h"

std::string LocalizedMessageBoxTitle(TBrelLangue Language, plat::TMsgDlgType DlgType)
{
    static const char* const fr[] = {"Avertissement", "Erreur", "Information", "Confirmation"};
    static const char* const en[] = {"Warning", "Error", "Information", "Confirmation"};
    // Only the first four types have their own title. Any later type, such as the custom type,
    // gets the generic one.
    if (DlgType > plat::mtConfirmation) return Language == blEN ? "Dialog" : "Dialogue";
    return Language == blEN ? en[DlgType] : fr[DlgType];
}

int LocalizedMessageBox(TBrelLangue Language, const std::string& Msg, plat::TMsgDlgType DlgType,
                        TBrelMsgDlgButtons Buttons, int /*HelpCtx*/)
{
    // The title is never empty here, so the type titles of BrelDlgTitle never apply. The help
    // context is always 0.
    return TBrelDlg(Language).MessageDlg(Msg, DlgType, Buttons, 0, LocalizedMessageBoxTitle(Language, DlgType),
                                         std::string(), std::string(), 0);
}
