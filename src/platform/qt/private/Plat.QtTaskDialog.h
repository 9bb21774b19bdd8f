#pragma once
// The task-style message dialog of the user-interface services: title, icon by message type, main
// instruction, content, details shown on demand, radio buttons, command links, a verification check box and
// standard buttons with the captions asked for. Children carry object names ("instruction", "content",
// "expander", "expanded", "verification", "radio<n>", "commandLink<n>", "button<n>") for tests.
#include <QDialog>

#include <vector>

#include "Plat.UIServices.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;

class TQtTaskDialog : public QDialog {
    Q_OBJECT
public:
    explicit TQtTaskDialog(const plat::TDialogRequest& request, QWidget* parent = nullptr);
    ~TQtTaskDialog() override;

    // The answer once the dialog has ended: the pressed button's modal result (mrCancel when closed with
    // Escape or the window's frame), the pressed command link, the chosen radio, the check box.
    plat::TDialogResult Result() const;

    // Shows the dialog modally and answers.
    static plat::TDialogResult Execute(const plat::TDialogRequest& request, QWidget* parent = nullptr);

private:
    void ToggleDetails();

    plat::TDialogRequest FRequest;
    plat::TModalResult FModalResult = plat::mrCancel;
    int FCommandLink = -1;
    QButtonGroup* FRadios = nullptr;
    QCheckBox* FVerification = nullptr;
    QPushButton* FExpander = nullptr;
    QLabel* FExpanded = nullptr;
};
