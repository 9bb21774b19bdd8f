/*
 * Builds the prevalidation-finding dialog by hand at fixed designed positions, then lays it out
 * around the finding's two texts. ShowValidation loads the finding into the controls, sets the
 * widths, fits both read-only texts to their content up to the heights FormCreate recorded, and
 * lets LayoutForm stack the remaining parts below them. FLayingOut stops the resizes made by
 * LayoutForm from coming back through resizeEvent. Changing the window's width makes the texts
 * wrap again and take a new height. On OK the checkbox and the justification are written back into
 * the finding, and the finding is released after exec whichever way it closes.
 */
#include "XJ.EE.TIV.KAL.ufAlertValidation.h"

#include <algorithm>

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

#include "XJ.EE.Ctrl.Looks.h"
#include "XJ.EE.QtHelpControl.h"
#include "XJ.EE.XML.Interfaces.h"

namespace {

// The designed client area and the places of the parts (the right-hand column holds the buttons).
constexpr int DesignedClientWidth = 566;
constexpr int DesignedClientHeight = 583;
// The gap is 566 - 473 = 93 pixels, because the texts end at x 8 + 465 = 473. ApplyWidths gives
// the texts w - 8 - 93, which is 465 again at the designed width of 566.
constexpr int RightGap = DesignedClientWidth - 473;   // from the right edge of the texts to the window's
// The buttons' left edge lies 566 - 484 = 82 pixels from the right edge. ApplyWidths moves them to
// w - 82, so they stay at 484 at the designed width and follow the edge otherwise.
constexpr int ButtonColumn = DesignedClientWidth - 484;
// Only findings of this message type show the checkbox, the justification and Cancel. Every other
// finding shows the two texts and OK.
constexpr int MessageTypeWithDeclaration = 2;

QFrame* TopLine(QWidget* Parent, const char* Name)
{
    auto* f = new QFrame(Parent);
    f->setObjectName(Name);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

// The text boxes are for display only. They have no frame, and NoFocus makes Tab skip them. They
// take plain text only, so the finding's text is never read as markup.
QTextEdit* ReadOnlyText(QWidget* Parent, const char* Name)
{
    auto* t = new QTextEdit(Parent);
    t->setObjectName(Name);
    t->setReadOnly(true);
    t->setFrameShape(QFrame::NoFrame);
    t->setFocusPolicy(Qt::NoFocus);
    t->setAcceptRichText(false);
    return t;
}

// Bottom and SetTop are what LayoutForm uses to stack each part a fixed distance under the one
// above it.
int Bottom(const QWidget* W) { return W->y() + W->height(); }

void SetTop(QWidget* W, int Top) { W->move(W->x(), Top); }

}   // namespace

TfAlertValidation::TfAlertValidation(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("fAlertValidation");
    setWindowTitle("Avertissement de prévalidation");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(DesignedClientWidth, DesignedClientHeight);
    // The minimum height of 450 matches the one LayoutForm sets again for declaration findings.
    // For other findings LayoutForm drops it to 0.
    setMinimumSize(DesignedClientWidth, 450);

    lblDescription = new QLabel("Description", this);
    lblDescription->setObjectName("lblDescription");
    QFont verdana("Verdana");
    verdana.setPointSize(8);
    lblDescription->setFont(verdana);
    lblDescription->move(8, 10);
    bvlDescription = TopLine(this, "bvlDescription");
    bvlDescription->setGeometry(80, 16, 393, 2);
    richDescription = ReadOnlyText(this, "richDescription");
    richDescription->setGeometry(8, 25, 465, 153);

    lbSolution = new QLabel("Solution ", this);
    lbSolution->setObjectName("lbSolution");
    lbSolution->move(8, 186);
    bvlSolution = TopLine(this, "bvlSolution");
    bvlSolution->setGeometry(60, 192, 413, 2);
    richSolution = ReadOnlyText(this, "richSolution");
    richSolution->setGeometry(8, 200, 465, 137);

    chkNotApplicable = new QCheckBox("Ne s'applique pas à mon projet", this);
    chkNotApplicable->setObjectName("chkNotApplicable");
    chkNotApplicable->setGeometry(8, 343, 473, chkNotApplicable->sizeHint().height());
    // While ShowValidation loads a finding, this signal is blocked and chkNotApplicableClick is
    // called directly instead.
    connect(chkNotApplicable, &QCheckBox::toggled, this, [this] { GuardControl([this] { chkNotApplicableClick(); }); });
    lbJustification = new QLabel("Justification", this);
    lbJustification->setObjectName("lbJustification");
    lbJustification->move(8, 370);
    bvlJustification = TopLine(this, "bvlJustification");
    bvlJustification->setGeometry(80, 376, 393, 2);
    memJustification = new QPlainTextEdit(this);
    memJustification->setObjectName("memJustification");
    memJustification->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memJustification->setGeometry(8, 392, 465, 181);

    OkBtn = new QPushButton("&OK", this);
    OkBtn->setObjectName("OkBtn");
    OkBtn->setDefault(true);
    OkBtn->setGeometry(484, 16, 75, 25);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    CancelBtn = new QPushButton("Annuler", this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setGeometry(484, 48, 75, 25);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // The labels were only moved, so adjustSize gives each one the width of its text.
    for (QLabel* l : {lblDescription, lbSolution, lbJustification}) l->adjustSize();
    // FormCreate must run last, once every part has its designed geometry, because it records
    // those heights as the caps used later.
    FormCreate();
}

TfAlertValidation::~TfAlertValidation() = default;

void TfAlertValidation::FormCreate()
{
    // These values are the caps that FittedHeight applies and the base from which LayoutForm
    // computes the client height. They are read before any finding can shrink the texts.
    m_lClient = height();
    m_lRichDesc = richDescription->height();
    m_lRichSol = richSolution->height();
    // Recording the width here means the first FormResize at an unchanged width does not refit the
    // texts.
    FLastWidth = width();
}

bool TfAlertValidation::ShowValidation(const std::shared_ptr<IXMLPrevalidationItem>& aValid)
{
    // A null finding returns false without showing the dialog.
    if (!aValid) return false;
    ValidItem = aValid;
    ValidTemplate.reset();
    richDescription->clear();
    richSolution->clear();
    FMessageType = ValidItem->Get_MessageType();
    richDescription->setPlainText(QString::fromStdString(ValidItem->Get_Description()));
    richSolution->setPlainText(QString::fromStdString(ValidItem->Get_Solution()));
    {
        const QSignalBlocker quiet(chkNotApplicable);
        // ValueAsBoolean is called with false as its fallback. The signal blocker keeps this load
        // from firing chkNotApplicableClick before the memo holds the finding's comment.
        chkNotApplicable->setChecked(ValidItem->Get_Approved()->ValueAsBoolean(false));
    }
    memJustification->setPlainText(QString::fromStdString(ValidItem->Get_Comments()->ValueAsString("")));
    // Called by hand after the load, so the justification's enabled state matches the loaded
    // checkbox.
    chkNotApplicableClick();
    // Widths come first because FittedHeight wraps the text at the text box's current width.
    ApplyWidths();
    FitRichEdits();
    OkBtn->setFocus();

    const bool ok = exec() == QDialog::Accepted;
    if (ok) {
        // Only an OK writes anything back: the comment first, then Approved as "1" or "0".
        ValidItem->Get_Comments()->Set_Value(memJustification->toPlainText().toStdString());
        ValidItem->Get_Approved()->Set_Value(chkNotApplicable->isChecked() ? "1" : "0");
    }
    // Once the finding is released, LayoutForm and FormResize find ValidItem empty and stop laying
    // out between two shows.
    ValidItem.reset();
    ValidTemplate.reset();
    return ok;
}

void TfAlertValidation::chkNotApplicableClick()
{
    const bool on = chkNotApplicable->isChecked();
    lbJustification->setEnabled(on);
    memJustification->setEnabled(on);
}

int TfAlertValidation::FittedHeight(QTextEdit& Rich, int Designed)
{
    QTextDocument* doc = Rich.document();
    // The text wraps at the viewport width, or at the widget's width while the viewport is not
    // sized yet.
    doc->setTextWidth(Rich.viewport()->width() > 0 ? Rich.viewport()->width() : Rich.width());
    // Rounded document height plus half a line height. For example, a document of 40.4 px with a
    // line of 14 px gives 40 + 7 = 47, which then goes through the cap.
    const int needed = int(doc->size().height() + 0.5) + Rich.fontMetrics().height() / 2;
    return std::min(needed, Designed);
}

void TfAlertValidation::richDescriptionResizeRequest()
{
    // The solution's top depends on the description's bottom, so every refit is followed by a full
    // relayout.
    richDescription->resize(richDescription->width(), FittedHeight(*richDescription, m_lRichDesc));
    LayoutForm();
}

void TfAlertValidation::richSolutionResizeRequest()
{
    richSolution->resize(richSolution->width(), FittedHeight(*richSolution, m_lRichSol));
    LayoutForm();
}

void TfAlertValidation::FitRichEdits()
{
    richDescriptionResizeRequest();
    richSolutionResizeRequest();
}

void TfAlertValidation::LayoutForm()
{
    // Without a finding there is nothing to place. FLayingOut makes a resize caused by this layout
    // return at once.
    if (!ValidItem || FLayingOut) return;
    FLayingOut = true;
    SetTop(lbSolution, Bottom(richDescription) + 8);
    SetTop(bvlSolution, Bottom(richDescription) + 16);
    SetTop(richSolution, Bottom(lbSolution) + 12);
    const bool declaration = FMessageType == MessageTypeWithDeclaration;
    for (QWidget* w : std::initializer_list<QWidget*>{chkNotApplicable, lbJustification, bvlJustification,
                                                      memJustification, CancelBtn})
        w->setVisible(declaration);
    if (declaration) {
        setMinimumHeight(450);
        SetTop(chkNotApplicable, Bottom(richSolution) + 8);
        SetTop(lbJustification, Bottom(chkNotApplicable) + 8);
        SetTop(bvlJustification, Bottom(chkNotApplicable) + 16);
        SetTop(memJustification, Bottom(lbJustification) + 12);
        // The client height is the designed 583 minus what each text gave up. If the description
        // shrinks from 153 to 53 and the solution keeps 137, the height becomes 583 - 100 = 483.
        const int client =
            m_lClient - (m_lRichDesc - richDescription->height()) - (m_lRichSol - richSolution->height());
        resize(width(), client);
        // The memo fills the space down to 8 pixels above the bottom. std::max keeps its height
        // from going below zero.
        memJustification->resize(memJustification->width(), std::max(0, height() - memJustification->y() - 8));
    } else {
        setMinimumHeight(0);
        // A finding without a declaration has no minimum height, and the window ends 8 pixels
        // below the solution.
        resize(width(), Bottom(richSolution) + 8);
    }
    FLayingOut = false;
}

// The texts, the lines and the memo follow the window's width; the buttons keep to its right edge.
void TfAlertValidation::ApplyWidths()
{
    const int w = width();
    for (QTextEdit* t : {richDescription, richSolution}) t->resize(w - 8 - RightGap, t->height());
    memJustification->resize(w - 8 - RightGap, memJustification->height());
    bvlDescription->resize(w - RightGap - bvlDescription->x(), bvlDescription->height());
    bvlSolution->resize(w - RightGap - bvlSolution->x(), bvlSolution->height());
    bvlJustification->resize(w - RightGap - bvlJustification->x(), bvlJustification->height());
    // At 566 the checkbox width is 566 - 93 + 8 - 8 = 473, its designed width.
    chkNotApplicable->resize(w - RightGap + 8 - chkNotApplicable->x(), chkNotApplicable->height());
    OkBtn->move(w - ButtonColumn, OkBtn->y());
    CancelBtn->move(w - ButtonColumn, CancelBtn->y());
}

void TfAlertValidation::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    // Resizes made by LayoutForm itself are skipped.
    if (FLayingOut) return;
    GuardControl([this] { FormResize(); });
}

void TfAlertValidation::FormResize()
{
    ApplyWidths();
    if (width() != FLastWidth) {
        // Another width wraps the texts differently: they take their height again.
        FLastWidth = width();
        FitRichEdits();
    } else if (ValidItem && FMessageType == MessageTypeWithDeclaration) {
        // When only the height changed, just the memo follows the window's bottom, and only for a
        // declaration finding.
        memJustification->resize(memJustification->width(), std::max(0, height() - memJustification->y() - 8));
    }
    richDescription->viewport()->update();
    richSolution->viewport()->update();
}

void TfAlertValidation::keyPressEvent(QKeyEvent* Event)
{
    // Only a bare F1 opens the help. F1 combined with Shift, Ctrl or Alt goes to the default
    // handling.
    if (Event->key() == Qt::Key_F1 &&
        (Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0) {
        GuardControl([this] { HelpBtnClick(); });
        return;
    }
    QDialog::keyPressEvent(Event);
}

void TfAlertValidation::HelpBtnClick() { ShowControlHelp(nullptr, this, "TfAlertValidation"); }
