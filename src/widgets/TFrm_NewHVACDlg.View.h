#pragma once
// The Qt form of the new-system dialog: the window the document's TFrm_NewHVACDlg shows itself through. It
// keeps the form's names ("Frm_NewHVACDlg", "Bevel1", "lbPrompt", "OKBtn", "CancelBtn", "edAnswer") and sizes.
#include <QDialog>

#include <string>

#include "TFrm_NewHVACDlg.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// One showing of the form. OKBtn is on while the trimmed text of edAnswer is not empty.
class TQtNewHVACDlgForm : public QDialog {
    Q_OBJECT
public:
    TQtNewHVACDlgForm(const std::string& Caption, const std::string& Prompt, const std::string& Name,
                      QWidget* Parent = nullptr);
    std::string Answer() const;

    QFrame* Bevel1;
    QLabel* lbPrompt;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QLineEdit* edAnswer;

private:
    void edAnswerChange();
};

class TQtNewHVACDlgView : public INewHVACDlgView {
public:
    bool Execute(const std::string& Caption, const std::string& Prompt, std::string& Name) override;
};

// Start-up: the form becomes the view of the application's new-system dialog; shut-down takes it back.
void InstallNewHVACDlgView();
void UninstallNewHVACDlgView();
