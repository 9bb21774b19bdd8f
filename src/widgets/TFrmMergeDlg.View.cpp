/*
 * Builds the Qt dialog that shows the merge notice and reports which of its two choices the user
 * picked. The constructor creates the labels, the choice panel and the buttons, then
 * ArrangeControls measures the wrapped texts at one fixed width and asks
 * TFrmMergeDlg::ArrangeControls where each block goes vertically. TQtMergeDlgView::Execute builds
 * a fresh form on each call, runs it modally and reads Selected once it closes.
 * InstallMergeDlgView registers the single file-level view object, and UninstallMergeDlgView
 * clears the registration with a null pointer.
 */
#include "TFrmMergeDlg.View.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "XJ.EE.CaptionsRes.h"
#include "XJ.Localization.h"

namespace {

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

TQtMergeDlgView TheView;

// Every text block is 16 pixels narrower than the client area: 420 - 16 = 404 pixels.
constexpr int TextWidth = TQtMergeDlgForm::ClientWidth - 16;
constexpr int ButtonWidth = 100;
constexpr int ButtonHeight = 25;
constexpr int RadioHeight = 20;

QLabel* WrappingLabel(const std::string& Text, const char* Name, QWidget* Parent)
{
    auto* label = new QLabel(Q(Text), Parent);
    label->setObjectName(Name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A wrapped label's height at the given width.
int FittedHeight(QLabel* Label, int Width)
{
    // A result of zero or below falls back to the height of the label's size hint.
    const int h = Label->heightForWidth(Width);
    return h > 0 ? h : Label->sizeHint().height();
}

}   // namespace

// With no parent given, the dialog sits over the active window. CustomizeWindowHint with
// WindowTitleHint keeps the title bar but drops the other title-bar buttons.
TQtMergeDlgForm::TQtMergeDlgForm(const TMergeDlgTexts& Texts, QWidget* Parent)
    : QDialog(Parent ? Parent : QApplication::activeWindow(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("FrmMergeDlg");
    setWindowTitle(Q(Texts.Caption));
    Lbl_FromVoc = WrappingLabel(Texts.FromVoc, "Lbl_FromVoc", this);
    Lbl_ToVoc = WrappingLabel(Texts.ToVoc, "Lbl_ToVoc", this);
    Pbl_Choice = new QFrame(this);
    Pbl_Choice->setObjectName("Pbl_Choice");
    Pbl_Choice->setFrameShape(QFrame::NoFrame);
    Label1 = WrappingLabel(Texts.ChoiceLabel, "Label1", Pbl_Choice);
    Rdx_Choice1 = new QRadioButton(Q(Texts.Choice1), Pbl_Choice);
    Rdx_Choice1->setObjectName("Rdx_Choice1");
    Rdx_Choice2 = new QRadioButton(Q(Texts.Choice2), Pbl_Choice);
    Rdx_Choice2->setObjectName("Rdx_Choice2");
    // Exclusive, yet neither is checked until the user picks one.
    auto* group = new QButtonGroup(this);
    group->addButton(Rdx_Choice1, 0);
    group->addButton(Rdx_Choice2, 1);
    Rdx_Choice1->setChecked(false);
    Rdx_Choice2->setChecked(false);
    Pbl_Choice->setVisible(Texts.ChoiceVisible);
    // The panel takes the label's place: the label's design-time text must not show through.
    Lbl_ToVoc->setVisible(!Texts.ChoiceVisible);
    Btn_Ok = new QPushButton(Q(Texts.OkCaption), this);
    Btn_Ok->setObjectName("Btn_Ok");
    Btn_Ok->setDefault(true);
    Btn_Help = new QPushButton(Q(Texts.HelpCaption), this);
    Btn_Help->setObjectName("Btn_Help");
    connect(Btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Help, &QPushButton::clicked, this, [this] { Btn_HelpClick(); });
    // Layout has to run last, because every height comes from the texts set above.
    ArrangeControls();
}

int TQtMergeDlgForm::Selected() const
{
    if (Rdx_Choice1->isChecked()) return 0;
    if (Rdx_Choice2->isChecked()) return 1;
    return -1;
}

void TQtMergeDlgForm::ArrangeControls()
{
    const int fromHeight = FittedHeight(Lbl_FromVoc, TextWidth);
    const int toHeight = FittedHeight(Lbl_ToVoc, TextWidth);
    const int labelHeight = FittedHeight(Label1, TextWidth);
    Label1->setGeometry(0, 0, TextWidth, labelHeight);
    // The radios sit 8 pixels below the label and 4 pixels apart. With a label 30 pixels high,
    // they start at y = 38 and y = 62, and choiceHeight is 30 + 52 = 82.
    Rdx_Choice1->setGeometry(16, labelHeight + 8, TextWidth - 16, RadioHeight);
    Rdx_Choice2->setGeometry(16, labelHeight + 8 + RadioHeight + 4, TextWidth - 16, RadioHeight);
    const int choiceHeight = labelHeight + 8 + 2 * RadioHeight + 4;
    const TMergeDlgLayout l =
        TFrmMergeDlg::ArrangeControls(fromHeight, toHeight, choiceHeight, !Pbl_Choice->isHidden());
    Lbl_FromVoc->setGeometry(l.Left, l.FromVocTop, TextWidth, fromHeight);
    Lbl_ToVoc->setGeometry(l.Left, l.ToVocTop, TextWidth, toHeight);
    Pbl_Choice->setGeometry(l.Left, l.ChoiceTop, TextWidth, choiceHeight);
    // This centres the buttons in a 45-pixel band at the bottom: (45 - 25) / 2 puts them 10 pixels
    // into the band.
    const int buttonTop = l.ClientHeight - 45 + (45 - ButtonHeight) / 2;
    Btn_Help->setGeometry(l.Left, buttonTop, ButtonWidth + 20, ButtonHeight);
    // OK is right-aligned 8 pixels from the edge, at x = 420 - 8 - 100 = 312.
    Btn_Ok->setGeometry(ClientWidth - 8 - ButtonWidth, buttonTop, ButtonWidth, ButtonHeight);
    // The fixed size stops the user from resizing away the computed layout.
    setFixedSize(ClientWidth, l.ClientHeight);
}

void TQtMergeDlgForm::Btn_HelpClick()
{
    QMessageBox::information(this, windowTitle(), Q(GetLocalizer().GetRessString(&STRAucuneAideAdditionnelle)));
}

int TQtMergeDlgView::Execute(const TMergeDlgTexts& Texts)
{
    TQtMergeDlgForm form(Texts);
    // The exec result is ignored. However the dialog closes, the caller gets the radio state,
    // which is -1 when nothing was checked.
    form.exec();
    return form.Selected();
}

void InstallMergeDlgView() { SetMergeDlgView(&TheView); }
void UninstallMergeDlgView() { SetMergeDlgView(nullptr); }
