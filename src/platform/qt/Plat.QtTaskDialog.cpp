/*
 * Builds a modal task-style dialog from a plat::TDialogRequest and reports what the user chose.
 * The constructor lays out a header (icon, bold instruction, content), then the radio group,
 * command links, an expandable details label, and a footer with the verification check box and the
 * standard buttons. Each link or button click stores a modal result before closing. Execute builds
 * the dialog on the stack, runs exec() and reads Result(), which joins the stored result and link
 * index with the radio and check-box states as they are at that moment. FRequest keeps a copy of
 * the request because ToggleDetails reads its captions later.
 */
#include "Plat.QtTaskDialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCommandLinkButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Converts with an explicit byte count, so the text need not end in a NUL and an embedded NUL is
// kept.
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QStyle::StandardPixmap IconOf(plat::TMsgDlgType type)
{
    // Message types with no standard pixmap map to SP_CustomBase, which the constructor reads as
    // "no icon".
    switch (type) {
    case plat::mtWarning: return QStyle::SP_MessageBoxWarning;
    case plat::mtError: return QStyle::SP_MessageBoxCritical;
    case plat::mtInformation: return QStyle::SP_MessageBoxInformation;
    case plat::mtConfirmation: return QStyle::SP_MessageBoxQuestion;
    default: return QStyle::SP_CustomBase;
    }
}

QLabel* WrappedLabel(const std::string& text, const char* name, QWidget* parent)
{
    auto* l = new QLabel(Q(text), parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    // Plain text, so markup in the request's strings is shown as written; selectable so the user
    // can copy it.
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

}   // namespace

TQtTaskDialog::TQtTaskDialog(const plat::TDialogRequest& request, QWidget* parent) : QDialog(parent), FRequest(request)
{
    setWindowTitle(Q(request.Title));
    setModal(true);
    auto* root = new QVBoxLayout(this);

    // Icon beside the main instruction and the content.
    auto* head = new QHBoxLayout;
    const QStyle::StandardPixmap icon = IconOf(request.DlgType);
    // The icon appears only when it is asked for and the type has one; otherwise the texts take
    // the whole header width.
    if (request.ShowIcon && icon != QStyle::SP_CustomBase) {
        auto* iconLabel = new QLabel(this);
        iconLabel->setObjectName("icon");
        // Uses the style's message-box icon size, so the icon matches the platform's own message
        // boxes.
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        iconLabel->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(size, size));
        iconLabel->setAlignment(Qt::AlignTop);
        head->addWidget(iconLabel);
    }
    auto* texts = new QVBoxLayout;
    QLabel* instruction = WrappedLabel(request.Instruction, "instruction", this);
    QFont big = instruction->font();
    big.setBold(true);
    // Bold and 1.25 times the label's size: a 9-point font becomes 11.25 points.
    big.setPointSizeF(big.pointSizeF() * 1.25);
    instruction->setFont(big);
    texts->addWidget(instruction);
    if (!request.Content.empty()) texts->addWidget(WrappedLabel(request.Content, "content", this));
    // Stretch factor 1 gives the texts all the spare width while the icon keeps its own size.
    head->addLayout(texts, 1);
    root->addLayout(head);

    if (!request.RadioButtons.empty()) {
        FRadios = new QButtonGroup(this);
        for (std::size_t i = 0; i < request.RadioButtons.size(); ++i) {
            auto* rb = new QRadioButton(Q(request.RadioButtons[i]), this);
            rb->setObjectName(QStringLiteral("radio%1").arg(i));
            // The id in the group is the index in RadioButtons; Result returns it through
            // checkedId.
            FRadios->addButton(rb, int(i));
            root->addWidget(rb);
        }
        // A DefaultRadio out of range falls back to the first radio: with 3 radios and
        // DefaultRadio 5, radio0 starts checked.
        const int def = (request.DefaultRadio >= 0 && request.DefaultRadio < int(request.RadioButtons.size()))
            ? request.DefaultRadio
            : 0;
        FRadios->button(def)->setChecked(true);
    }

    for (std::size_t i = 0; i < request.CommandLinks.size(); ++i) {
        auto* link = new QCommandLinkButton(Q(request.CommandLinks[i]), this);
        link->setObjectName(QStringLiteral("commandLink%1").arg(i));
        // With auto-default off, Enter still goes to the footer's default button and does not
        // press a focused link.
        link->setAutoDefault(false);
        const int index = int(i);
        // The index is captured by value; the link answers mrOk and accepts the dialog.
        connect(link, &QAbstractButton::clicked, this, [this, index] {
            FCommandLink = index;
            FModalResult = plat::mrOk;
            accept();
        });
        root->addWidget(link);
    }

    if (!request.ExpandedText.empty()) {
        FExpander = new QPushButton(Q(request.ExpandCaption), this);
        FExpander->setObjectName("expander");
        FExpander->setFlat(true);
        FExpander->setAutoDefault(false);
        FExpander->setCheckable(true);
        // Connected only when ExpandedText is not empty, so FExpander and FExpanded are both set
        // whenever ToggleDetails runs.
        connect(FExpander, &QAbstractButton::clicked, this, &TQtTaskDialog::ToggleDetails);
        root->addWidget(FExpander, 0, Qt::AlignLeft);
        FExpanded = WrappedLabel(request.ExpandedText, "expanded", this);
        FExpanded->setVisible(false);
        root->addWidget(FExpanded);
    }

    auto* foot = new QHBoxLayout;
    if (!request.VerificationText.empty()) {
        FVerification = new QCheckBox(Q(request.VerificationText), this);
        FVerification->setObjectName("verification");
        FVerification->setChecked(request.VerificationChecked);
        foot->addWidget(FVerification);
    }
    foot->addStretch(1);
    // Copies, so the fallback below can change them without touching the request.
    std::vector<plat::TMsgDlgBtn> buttons = request.Buttons;
    std::vector<std::string> captions = request.ButtonCaptions;
    // With command links and no buttons the footer stays empty; a link or Escape closes the
    // dialog.
    if (buttons.empty() && request.CommandLinks.empty()) {
        // Nothing to press: the dialog's own OK button closes it.
        buttons.push_back(plat::mbOK);
        // Cleared so the lone OK button takes its caption from ButtonCaption in the request's
        // language, not from a caption given for other buttons.
        captions.clear();
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const plat::TMsgDlgBtn b = buttons[i];
        // Captions pair with buttons by position: with buttons {mbYes, mbNo} and captions {"Oui"},
        // the second button uses ButtonCaption(mbNo, Language).
        const std::string caption = i < captions.size() ? captions[i] : plat::ButtonCaption(b, request.Language);
        auto* pb = new QPushButton(Q(caption), this);
        pb->setObjectName(QStringLiteral("button%1").arg(i));
        // DefaultButton is an index into the buttons; a value out of range leaves no default
        // button.
        const bool isDefault = int(i) == request.DefaultButton;
        pb->setAutoDefault(isDefault);
        pb->setDefault(isDefault);
        // Clearing the link index means the last pressed control wins; done() makes exec() return
        // the modal result as its int.
        connect(pb, &QAbstractButton::clicked, this, [this, b] {
            FModalResult = plat::ModalResultOf(b);
            FCommandLink = -1;
            done(FModalResult);
        });
        foot->addWidget(pb);
        if (isDefault) pb->setFocus(Qt::OtherFocusReason);
    }
    root->addLayout(foot);
    // The dialog takes its layout's size and cannot be resized by hand; it grows and shrinks as
    // the details are shown or hidden.
    root->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(360);
}

TQtTaskDialog::~TQtTaskDialog() = default;

void TQtTaskDialog::ToggleDetails()
{
    // Decides from the label's visibility and restates the button's checked state, so the two stay
    // in step.
    const bool show = !FExpanded->isVisible();
    FExpanded->setVisible(show);
    FExpander->setChecked(show);
    FExpander->setText(Q(show ? FRequest.CollapseCaption : FRequest.ExpandCaption));
}

plat::TDialogResult TQtTaskDialog::Result() const
{
    plat::TDialogResult r;
    r.ModalResult = FModalResult;
    r.CommandLinkIndex = FCommandLink;
    // -1 when the request had no radio buttons.
    r.RadioIndex = FRadios ? FRadios->checkedId() : -1;
    r.VerificationChecked = FVerification && FVerification->isChecked();
    return r;
}

plat::TDialogResult TQtTaskDialog::Execute(const plat::TDialogRequest& request, QWidget* parent)
{
    // Without a parent the active window is used, so the dialog is modal to it and centred over
    // it.
    TQtTaskDialog dlg(request, parent ? parent : QApplication::activeWindow());
    dlg.exec();   // Escape and the window's frame reject: FModalResult stays mrCancel
    // Read while dlg still exists; exec() has returned, so the answer is final.
    return dlg.Result();
}
