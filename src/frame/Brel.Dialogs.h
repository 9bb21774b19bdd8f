#pragma once
// A message box titled in a given language.
#include <string>

#include "Brel.Dialogs.Vista.h"

// The title by language and type ("Confirmation" for the confirmation type, "Dialogue" / "Dialog" for the
// custom type), then TBrelDlg::MessageDlg in that language with no content, no details and default button 0.
// HelpCtx is not used.
int LocalizedMessageBox(TBrelLangue Language, const std::string& Msg, plat::TMsgDlgType DlgType,
                        TBrelMsgDlgButtons Buttons, int HelpCtx);
std::string LocalizedMessageBoxTitle(TBrelLangue Language, plat::TMsgDlgType DlgType);
