#pragma once
// The Qt form of the vocation-change notice: the window the document's TFrmMergeDlg shows itself through. It
// keeps the form's names ("FrmMergeDlg", "Lbl_FromVoc", "Lbl_ToVoc", "Pbl_Choice", "Label1", "Rdx_Choice1",
// "Rdx_Choice2", "Btn_Ok", "Btn_Help").
#include <QDialog>

#include "TFrmMergeDlg.h"

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

// One showing of the notice: no button is selected at first; the layout follows the wrapped texts.
class TQtMergeDlgForm : public QDialog {
    Q_OBJECT
public:
    explicit TQtMergeDlgForm(const TMergeDlgTexts& Texts, QWidget* Parent = nullptr);
    // 0 for Rdx_Choice1, 1 for Rdx_Choice2, -1 for none.
    int Selected() const;

    QLabel* Lbl_FromVoc;
    QLabel* Lbl_ToVoc;
    QFrame* Pbl_Choice;
    QLabel* Label1;
    QRadioButton* Rdx_Choice1;
    QRadioButton* Rdx_Choice2;
    QPushButton* Btn_Ok;
    QPushButton* Btn_Help;

    // The width of the texts, a choice of this form.
    static constexpr int ClientWidth = 420;

private:
    void ArrangeControls();
    void Btn_HelpClick();
};

class TQtMergeDlgView : public IMergeDlgView {
public:
    int Execute(const TMergeDlgTexts& Texts) override;
};

// Start-up: the form becomes the view of the application's notice; shut-down takes it back.
void InstallMergeDlgView();
void UninstallMergeDlgView();
