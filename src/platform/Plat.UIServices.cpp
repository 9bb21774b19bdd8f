/*
 * Implements the mapping from buttons to modal results, the button captions, the scripted test
 * double and the process-wide choice of the current services. ScriptedUI keeps three
 * first-in-first-out queues, for task dialogs, text inputs and file dialogs. Each call records its
 * request before it takes the next answer, so a test can still inspect a request whose call
 * raised. UI() reads the pointer stored by SetUI and falls back to a function-local ScriptedUI
 * with no queued answers, so an unplanned dialog raises EInvalidOperation instead of waiting for a
 * user.
 */
#include "Plat.UIServices.h"

#include <atomic>

#include "Plat.Exceptions.h"

namespace plat {

namespace {

// Non-owning: whoever calls SetUI must keep the object alive while it is installed. The atomic
// only makes the load and the store of the pointer itself race-free.
std::atomic<IUIServices*> gUI{nullptr};

// Built on first use, so it exists whatever order static objects are initialised in.
ScriptedUI& DefaultUI()
{
    static ScriptedUI ui;
    return ui;
}

}   // namespace

TModalResult ModalResultOf(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    case mbHelp: return mrHelp;
    case mbClose: return mrClose;
    }
    // Reached only by a value that is not one of the enumerators, since each enumerator returns
    // above.
    return mrNone;
}

std::string ButtonCaption(TMsgDlgBtn button, TDialogLanguage language)
{
    // Both tables follow the order of TMsgDlgBtn, so the enum value indexes them directly:
    // mbCancel (3) gives "Annuler" or "Cancel".
    static const char* const fr[] = {"Oui",     "Non",  "OK",         "Annuler",    "Abandonner", "Relancer",
                                     "Ignorer", "Tous", "Non à tout", "Oui à tout", "Aide",       "Fermer"};
    static const char* const en[] = {"Yes",    "No",  "OK",        "Cancel",     "Abort", "Retry",
                                     "Ignore", "All", "No to All", "Yes to All", "Help",  "Close"};
    // A value past mbClose would read beyond the twelve entries, so it gets an empty caption
    // instead.
    if (button > mbClose) return std::string();
    // Any language other than dlEnglish gets the French captions.
    return language == dlEnglish ? en[button] : fr[button];
}

void ScriptedUI::QueueButton(TMsgDlgBtn button)
{
    TDialogResult r;
    r.ModalResult = ModalResultOf(button);
    FDialogAnswers.push_back(r);
}

void ScriptedUI::QueueCommandLink(int index)
{
    TDialogResult r;
    r.ModalResult = mrOk;
    r.CommandLinkIndex = index;
    FDialogAnswers.push_back(r);
}

void ScriptedUI::QueueRadio(int index, TModalResult result)
{
    TDialogResult r;
    r.ModalResult = result;
    r.RadioIndex = index;
    FDialogAnswers.push_back(r);
}

void ScriptedUI::QueueFile(std::optional<std::string> fileName, int filterIndex)
{
    TFileDialogResult r;
    // A nullopt file name queues a cancelled dialog with an empty FileName.
    r.Accepted = fileName.has_value();
    r.FileName = fileName.value_or(std::string());
    r.FilterIndex = filterIndex;
    FFileAnswers.push_back(r);
}

void ScriptedUI::Reset()
{
    FDialogAnswers.clear();
    FInputAnswers.clear();
    FFileAnswers.clear();
    DefaultDialogResult.reset();
    Dialogs.clear();
    FileDialogs.clear();
    InputPrompts.clear();
    InputButtonCaptions.clear();
    WaitEvents.clear();
    CursorHistory.clear();
    PendingEventCalls = 0;
    WaitFormVisible = false;
    WaitCaption.clear();
    WaitMessage.clear();
    ShiftDown = CtrlDown = ScrollLockOn = false;
    TerminateRequested = false;
    // The cursor is put back directly, so CursorHistory stays empty after a reset.
    FCursor = crDefault;
}

TDialogResult ScriptedUI::ShowDialog(const TDialogRequest& request)
{
    // Recorded before an answer is looked up, so Dialogs also holds a request that raised.
    Dialogs.push_back(request);
    TDialogResult r;
    if (!FDialogAnswers.empty()) {
        r = FDialogAnswers.front();
        FDialogAnswers.pop_front();
    } else if (DefaultDialogResult) {
        r = *DefaultDialogResult;
    } else {
        throw EInvalidOperation("Aucune réponse prévue pour le dialogue « " + request.Instruction + " »");
    }
    // The answer holds the final state of the check box; an answer without a choice keeps the default radio.
    if (r.RadioIndex < 0 && !request.RadioButtons.empty()) r.RadioIndex = request.DefaultRadio;
    return r;
}

bool ScriptedUI::InputQuery(const std::string& caption, const std::string& prompt, std::string& answer,
                            const std::string& okCaption, const std::string& cancelCaption, int /*maxLength*/)
{
    InputPrompts.push_back(prompt);
    // The OK caption comes first and the cancel caption second, for example "OK|Annuler".
    InputButtonCaptions.push_back(okCaption + "|" + cancelCaption);
    if (FInputAnswers.empty()) throw EInvalidOperation("Aucune réponse prévue pour la saisie « " + prompt + " »");
    std::optional<std::string> a = FInputAnswers.front();
    FInputAnswers.pop_front();
    // A queued nullopt means cancel: answer keeps whatever the caller put in it.
    if (!a) return false;
    answer = *a;
    return true;
}

TFileDialogResult ScriptedUI::ShowFileDialog(const TFileDialogRequest& request)
{
    FileDialogs.push_back(request);
    if (FFileAnswers.empty())
        throw EInvalidOperation("Aucune réponse prévue pour le dialogue de fichier « " + request.Title + " »");
    TFileDialogResult r = FFileAnswers.front();
    FFileAnswers.pop_front();
    return r;
}

void ScriptedUI::SetCursor(TCursor cursor)
{
    FCursor = cursor;
    // Every call is appended, including one that sets the cursor it already has.
    CursorHistory.push_back(cursor);
}

void ScriptedUI::ShowWaitForm(const std::string& caption, const std::string& message)
{
    WaitFormVisible = true;
    WaitCaption = caption;
    WaitMessage = message;
    WaitEvents.push_back("show:" + caption + ":" + message);
}

void ScriptedUI::UpdateWaitForm(const std::string& message)
{
    // Changes only the message, not the visibility, and is recorded even while the form is hidden.
    WaitMessage = message;
    WaitEvents.push_back("update:" + message);
}

void ScriptedUI::HideWaitForm()
{
    // The last caption and message are kept, so a test can still check them after the form is
    // hidden.
    WaitFormVisible = false;
    WaitEvents.push_back("hide");
}

IUIServices& UI()
{
    IUIServices* u = gUI.load();
    return u ? *u : DefaultUI();
}

// Passing nullptr puts back the default services; the previous object is not deleted.
void SetUI(IUIServices* services) { gUI.store(services); }

}   // namespace plat
