/*
 * Builds the Qt dialog that asks for the name of a new system. OK stays disabled while the answer
 * is empty or only blanks. Execute builds one form per call with the current name preselected, and
 * writes the edited text back into Name only when the dialog is accepted. InstallNewHVACDlgView
 * registers the file-level view object, and UninstallNewHVACDlgView clears it.
 */
#include "TFrm_NewHVACDlg.View.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

TQtNewHVACDlgView TheView;

}   // namespace

TQtNewHVACDlgForm::TQtNewHVACDlgForm(const std::string& Caption, const std::string& Prompt, const std::string& Name,
                                     QWidget* Parent)
    : QDialog(Parent ? Parent : QApplication::activeWindow())
{
    setObjectName("Frm_NewHVACDlg");
    setWindowTitle(Q(Caption));
    setFixedSize(384, 117);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 281, 99);
    lbPrompt = new QLabel(Q(Prompt), this);
    lbPrompt->setObjectName("lbPrompt");
    lbPrompt->move(19, 24);
    lbPrompt->adjustSize();
    OKBtn = new QPushButton("&OK", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setGeometry(300, 8, 75, 25);
    OKBtn->setDefault(true);
    OKBtn->setEnabled(false);
    CancelBtn = new QPushButton("A&nnuler", this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setGeometry(300, 38, 75, 25);
    edAnswer = new QLineEdit(this);
    edAnswer->setObjectName("edAnswer");
    edAnswer->setGeometry(24, 64, 249, 21);
    // QLineEdit cuts both typed text and the initial Name to NewHVACNameMaxLength characters.
    edAnswer->setMaxLength(NewHVACNameMaxLength);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // The connection is made before setText, so that loading the initial name already drives the
    // OK state.
    connect(edAnswer, &QLineEdit::textChanged, this, [this] { edAnswerChange(); });
    edAnswer->setText(Q(Name));
    edAnswer->selectAll();
    edAnswerChange();
}

std::string TQtNewHVACDlgForm::Answer() const { return edAnswer->text().toStdString(); }

// Trimming means "   " keeps OK off. Answer still returns the text untrimmed.
void TQtNewHVACDlgForm::edAnswerChange() { OKBtn->setEnabled(!edAnswer->text().trimmed().isEmpty()); }

bool TQtNewHVACDlgView::Execute(const std::string& Caption, const std::string& Prompt, std::string& Name)
{
    TQtNewHVACDlgForm form(Caption, Prompt, Name);
    // Cancel, or closing the window, leaves Name unchanged.
    if (form.exec() != QDialog::Accepted) return false;
    Name = form.Answer();
    return true;
}

void InstallNewHVACDlgView() { SetNewHVACDlgView(&TheView); }
void UninstallNewHVACDlgView() { SetNewHVACDlgView(nullptr); }
