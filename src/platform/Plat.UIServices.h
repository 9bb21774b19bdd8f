#pragma once
// The user-interface services that the non-visual layers call: message dialogs, the mouse cursor, the state
// of the keyboard, pending events, the wait form, file dialogs and a one-line input. The Qt implementation
// lives with the windows; ScriptedUI answers from a queue and records every request, for tests.
// UI() hands out the current services; SetUI takes a non-owning pointer (nullptr puts back the default, a
// ScriptedUI without answers, so a dialog that nobody expected raises instead of blocking).
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "Plat.Set.h"

namespace plat {

enum TMsgDlgType : std::uint8_t { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : std::uint8_t {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};
PLAT_ENUM_HIGH(TMsgDlgType, mtCustom)
PLAT_ENUM_HIGH(TMsgDlgBtn, mbClose)
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

// Modal results of a dialog, as plain numbers.
using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrClose = 8;
constexpr TModalResult mrHelp = 9;
constexpr TModalResult mrAll = 12;
constexpr TModalResult mrNoToAll = 13;
constexpr TModalResult mrYesToAll = 14;

TModalResult ModalResultOf(TMsgDlgBtn button);

enum TDialogLanguage : std::uint8_t { dlFrench, dlEnglish };

// Caption of a standard button ("Oui", "Annuler" ... / "Yes", "Cancel" ...).
std::string ButtonCaption(TMsgDlgBtn button, TDialogLanguage language);

// One task dialog: what the frame's dialogs need of it.
struct TDialogRequest {
    TMsgDlgType DlgType = mtInformation;
    TDialogLanguage Language = dlFrench;
    std::string Title;   // the window title, as chosen by the caller
    std::string Instruction;   // the main instruction
    std::string Content;   // "" for none
    std::string ExpandedText;   // "" for none
    std::string ExpandCaption;   // caption that shows the details
    std::string CollapseCaption;   // caption that hides them
    std::string VerificationText;   // "" for no check box
    bool VerificationChecked = false;   // initial state of the check box
    std::vector<std::string> RadioButtons;   // choices, numbered from 0
    int DefaultRadio = 0;
    std::vector<std::string> CommandLinks;   // command links, numbered from 0
    std::vector<TMsgDlgBtn> Buttons;   // standard buttons, in the order shown
    std::vector<std::string> ButtonCaptions;   // captions of the buttons, same order; empty: ButtonCaption()
    int DefaultButton = 0;   // position in Buttons (or CommandLinks)
    int HelpContext = 0;
    bool ShowIcon = true;   // icon by DlgType (mtCustom has none)
};

struct TDialogResult {
    TModalResult ModalResult = mrNone;
    int RadioIndex = -1;   // chosen radio button
    int CommandLinkIndex = -1;   // pressed command link
    bool VerificationChecked = false;
};

using TCursor = std::int16_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crAppStart = -19;   // busy, the application still answers

struct TFileDialogRequest {
    bool Save = false;
    std::string Title;
    std::string Filter;   // "Projets (*.xjicc)|*.xjicc|Tous les fichiers (*.*)|*.*"
    int FilterIndex = 1;   // from 1
    std::string InitialFolder;
    std::string FileName;
    std::string DefaultExt;   // without the dot
    bool OverwritePrompt = true;   // save dialogs ask before replacing a file
};

struct TFileDialogResult {
    bool Accepted = false;
    std::string FileName;
    int FilterIndex = 1;
};

// The state of the keyboard at the moment of the call.
class IKeyboardState {
public:
    virtual ~IKeyboardState() = default;
    virtual bool IsShiftDown() const = 0;
    virtual bool IsCtrlDown() const = 0;
    virtual bool IsScrollLockOn() const = 0;
};

class IUIServices {
public:
    virtual ~IUIServices() = default;

    virtual TDialogResult ShowDialog(const TDialogRequest& request) = 0;
    // One-line text input: true and the text on OK; false on cancel. The buttons carry okCaption and
    // cancelCaption; maxLength (0 for none) bounds the entry in characters.
    virtual bool InputQuery(const std::string& caption, const std::string& prompt, std::string& answer,
                            const std::string& okCaption = "OK", const std::string& cancelCaption = "Annuler",
                            int maxLength = 0) = 0;
    virtual TFileDialogResult ShowFileDialog(const TFileDialogRequest& request) = 0;

    virtual TCursor GetCursor() const = 0;
    virtual void SetCursor(TCursor cursor) = 0;

    virtual IKeyboardState& Keyboard() = 0;

    virtual void ProcessPendingEvents() = 0;

    virtual void ShowWaitForm(const std::string& caption, const std::string& message) = 0;
    virtual void UpdateWaitForm(const std::string& message) = 0;
    virtual void HideWaitForm() = 0;

    // Asks the window framework to end the application once control returns to its event loop (at once
    // when the loop has not started yet).
    virtual void TerminateApplication() = 0;
};

// Answers from queues and records every request.
class ScriptedUI : public IUIServices, public IKeyboardState {
public:
    // Queued answers, taken in order. A dialog with no queued answer takes DefaultDialogResult when set,
    // else raises EInvalidOperation naming the dialog.
    void QueueDialog(const TDialogResult& result) { FDialogAnswers.push_back(result); }
    void QueueButton(TMsgDlgBtn button);   // the modal result of that button
    void QueueCommandLink(int index);
    void QueueRadio(int index, TModalResult result = mrOk);
    void QueueInput(std::optional<std::string> answer)
    {
        FInputAnswers.push_back(std::move(answer));
    }   // nullopt: cancel
    void QueueFile(std::optional<std::string> fileName, int filterIndex = 1);   // nullopt: cancel
    std::optional<TDialogResult> DefaultDialogResult;
    std::size_t PendingAnswers() const { return FDialogAnswers.size() + FInputAnswers.size() + FFileAnswers.size(); }

    // What was asked
    std::vector<TDialogRequest> Dialogs;
    std::vector<TFileDialogRequest> FileDialogs;
    std::vector<std::string> InputPrompts;
    std::vector<std::string> InputButtonCaptions;   // "OK|Annuler": the two captions of each input
    std::vector<std::string> WaitEvents;   // "show:caption:message", "update:message", "hide"
    std::vector<TCursor> CursorHistory;   // every cursor set, in order
    int PendingEventCalls = 0;
    bool WaitFormVisible = false;
    std::string WaitCaption;
    std::string WaitMessage;

    // Keyboard state the code under test sees.
    bool ShiftDown = false;
    bool CtrlDown = false;
    bool ScrollLockOn = false;

    void Reset();

    TDialogResult ShowDialog(const TDialogRequest& request) override;
    bool InputQuery(const std::string& caption, const std::string& prompt, std::string& answer,
                    const std::string& okCaption = "OK", const std::string& cancelCaption = "Annuler",
                    int maxLength = 0) override;
    TFileDialogResult ShowFileDialog(const TFileDialogRequest& request) override;
    TCursor GetCursor() const override { return FCursor; }
    void SetCursor(TCursor cursor) override;
    IKeyboardState& Keyboard() override { return *this; }
    bool IsShiftDown() const override { return ShiftDown; }
    bool IsCtrlDown() const override { return CtrlDown; }
    bool IsScrollLockOn() const override { return ScrollLockOn; }
    void ProcessPendingEvents() override { ++PendingEventCalls; }
    void ShowWaitForm(const std::string& caption, const std::string& message) override;
    void UpdateWaitForm(const std::string& message) override;
    void HideWaitForm() override;
    void TerminateApplication() override { TerminateRequested = true; }
    bool TerminateRequested = false;

private:
    std::deque<TDialogResult> FDialogAnswers;
    std::deque<std::optional<std::string>> FInputAnswers;
    std::deque<TFileDialogResult> FFileAnswers;
    TCursor FCursor = crDefault;
};

IUIServices& UI();
void SetUI(IUIServices* services);

}   // namespace plat
