#pragma once
// The user-interface services on Qt Widgets: task dialogs, one-line input, file dialogs, the screen cursor
// (the application's override cursor), the keyboard state, pending events, the wait form and the end of
// the application. The program installs one with plat::SetUI after creating its QApplication.
//
// Scroll Lock cannot be read portably through Qt: IsScrollLockOn answers false.
#include <memory>

#include <QStringList>

#include "Plat.UIServices.h"

class TQtWaitForm;

class QtUI : public plat::IUIServices, public plat::IKeyboardState {
public:
    QtUI();
    ~QtUI() override;
    QtUI(const QtUI&) = delete;
    QtUI& operator=(const QtUI&) = delete;

    plat::TDialogResult ShowDialog(const plat::TDialogRequest& request) override;
    bool InputQuery(const std::string& caption, const std::string& prompt, std::string& answer,
                    const std::string& okCaption = "OK", const std::string& cancelCaption = "Annuler",
                    int maxLength = 0) override;
    plat::TFileDialogResult ShowFileDialog(const plat::TFileDialogRequest& request) override;

    // crDefault removes the override cursor; any other sets it.
    plat::TCursor GetCursor() const override { return FCursor; }
    void SetCursor(plat::TCursor cursor) override;

    plat::IKeyboardState& Keyboard() override { return *this; }
    bool IsShiftDown() const override;
    bool IsCtrlDown() const override;
    bool IsScrollLockOn() const override { return false; }

    void ProcessPendingEvents() override;

    void ShowWaitForm(const std::string& caption, const std::string& message) override;
    void UpdateWaitForm(const std::string& message) override;
    void HideWaitForm() override;
    TQtWaitForm* WaitForm() const { return FWaitForm.get(); }   // null before the first ShowWaitForm

    // Quits the event loop once it runs (queued, so a call before exec() ends it at once).
    void TerminateApplication() override;
    bool TerminateRequested() const { return FTerminateRequested; }

private:
    plat::TCursor FCursor = plat::crDefault;
    bool FOverride = false;
    bool FTerminateRequested = false;
    std::unique_ptr<TQtWaitForm> FWaitForm;
};

// "Projets (*.xjicc)|*.xjicc|Tous (*.*)|*.*" as Qt file-dialog filters ("Projets (*.xjicc)", "Tous (*.*)").
QStringList QtFileFilters(const std::string& filter);
