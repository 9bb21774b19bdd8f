/*
 * Qt line edits bound to an edit core. The widget builds its core through a factory and hands
 * itself over as the core's view. It forwards text changes, key presses and focus loss to the
 * core, which calls back through the view methods to read or write the text and apply looks. The
 * number variant swaps in a number core, sends typing keys through the core's filter before Qt
 * sees them, and lets the core finish its entry when focus leaves.
 */
#include "XJ.EE.Ctrl.dxEdit.h"

#include <QApplication>
#include <QKeyEvent>

#include "XJ.EE.Ctrl.Labels.h"

namespace {

// Factories passed to the protected constructor, so each class picks its core type while sharing
// one construction path.
std::unique_ptr<TXJEditCore> MakeTextCore(IXJEditView& View) { return std::make_unique<TXJEditCore>(View); }
std::unique_ptr<TXJEditCore> MakeNumberCore(IXJEditView& View) { return std::make_unique<TXJEditNumberCore>(View); }

}   // namespace

TXJdxEdit::TXJdxEdit(QWidget* Parent) : TXJdxEdit(&MakeTextCore, Parent) {}

TXJdxEdit::TXJdxEdit(std::unique_ptr<TXJEditCore> (*MakeCore)(IXJEditView&), QWidget* Parent)
    : QLineEdit(Parent), FCore(MakeCore(*this))
{
    // The core is built in the initializer with this widget as its view; textChanged is connected
    // only afterwards, so no change before this point reaches TextChanged.
    FCore->Sender = static_cast<QWidget*>(this);
    connect(this, &QLineEdit::textChanged, this, [this] { TextChanged(); });
    Loaded();
}

TXJdxEdit::~TXJdxEdit()
{
    // The core lets go of its cell before the widget's parts go.
    FCore.reset();
}

// Records the font's bold, italic and underline state as the core's initial styles, so later looks
// start from what the form set up; it can run again after the form changes the field.
void TXJdxEdit::Loaded()
{
    FInitial.Capture(*this);
    FCore->Name = objectName().toStdString();
    TFontStyles styles;
    if (font().bold()) styles.Include(fsBold);
    if (font().italic()) styles.Include(fsItalic);
    if (font().underline()) styles.Include(fsUnderline);
    FCore->InitialStyles = styles;
    GuardControl([this] { FCore->UpdateVisual(); });
}

void TXJdxEdit::SetAssociate(TXJLabel* Label)
{
    // The old label's connections to this widget are dropped first, or its later destruction would
    // clear the new associate.
    if (FAssociate) disconnect(FAssociate, nullptr, this, nullptr);
    FAssociate = Label;
    GuardControl([this] { FCore->SetAssociate(FAssociate ? &FAssociate->Core() : nullptr); });
    if (FAssociate)
        connect(FAssociate, &QObject::destroyed, this, [this] {
            // FCore may already be null here, because the destructor resets it before the widget's
            // connections are dropped.
            if (FCore) FCore->SetAssociate(nullptr);
        });
}

void TXJdxEdit::TextChanged()
{
    if (FCore) GuardControl([this] { FCore->DoChange(); });
}

std::string TXJdxEdit::ViewText() const { return text().toStdString(); }

void TXJdxEdit::SetViewText(const std::string& Text)
{
    const QString t = QString::fromStdString(Text);
    // The line edit announces only real changes; the core's notification must run for every write.
    if (t == text())
        FCore->DoChange();
    else
        setText(t);
}

void TXJdxEdit::ApplyEditLook(const TXJControlLook& Look, TFontStyles)
{
    // A look that does not apply leaves everything as it is. An invisible one skips read-only and
    // frame. A Border other than lkSet or lkInitial keeps the current frame.
    if (!Look.Applies) return;
    ApplyControlLook(*this, Look, FInitial, QPalette::Base, QPalette::Text);
    if (!Look.Visible) return;
    setReadOnly(Look.ReadOnly);
    if (Look.Border == lkSet)
        setFrame(false);
    else if (Look.Border == lkInitial)
        setFrame(true);
}

void TXJdxEdit::Beep() { QApplication::beep(); }

void TXJdxEdit::keyPressEvent(QKeyEvent* Event)
{
    GuardControl([&] {
        const QString t = Event->text();
        // Only a single letter with a distinct upper form is rewritten: typing a sends a copy of
        // the event with text A and the same key code, so Qt inserts the capital.
        if (CharCaseUpper && t.size() == 1 && t[0].isLetter() && t != t.toUpper()) {
            QKeyEvent upper(Event->type(), Event->key(), Event->modifiers(), t.toUpper(), Event->isAutoRepeat(),
                            static_cast<ushort>(Event->count()));
            QLineEdit::keyPressEvent(&upper);
            return;
        }
        QLineEdit::keyPressEvent(Event);
    });
}

void TXJdxEdit::focusOutEvent(QFocusEvent* Event)
{
    GuardControl([&] { QLineEdit::focusOutEvent(Event); });
}

// ---- TXJdxEditNumber ------------------------------------------------------------------------------------

TXJdxEditNumber::TXJdxEditNumber(QWidget* Parent) : TXJdxEdit(&MakeNumberCore, Parent) {}

void TXJdxEditNumber::SetAssociateUnit(TXJLabel* Label)
{
    if (FAssociateUnit) disconnect(FAssociateUnit, nullptr, this, nullptr);
    FAssociateUnit = Label;
    GuardControl([this] { NumberCore().SetAssociateUnit(FAssociateUnit ? &FAssociateUnit->Core() : nullptr); });
    if (FAssociateUnit)
        connect(FAssociateUnit, &QObject::destroyed, this, [this] {
            if (FCore) NumberCore().SetAssociateUnit(nullptr);
        });
}

void TXJdxEditNumber::keyPressEvent(QKeyEvent* Event)
{
    GuardControl([&] {
        TXJEditNumberCore& core = NumberCore();
        const auto mods = Event->modifiers();
        // F2 goes to the core alone and never reaches the line edit.
        if (Event->key() == Qt::Key_F2) {
            core.KeyDown(TXJEditNumberCore::kF2, mods & Qt::ShiftModifier, mods & Qt::ControlModifier,
                         mods & Qt::AltModifier);
            return;
        }
        // Delete is reported to the core and still falls through to the normal handling below.
        if (Event->key() == Qt::Key_Delete) core.KeyDown(TXJEditNumberCore::kDelete, false, false, false);

        // Keys that type something go through the field's filter; moving and deleting keys do not.
        std::string key;
        // Backspace, copy and paste are mapped to single control characters so the filter sees
        // them as keys; any other key without printable text skips the filter.
        if (Event->key() == Qt::Key_Backspace)
            key = std::string(1, KeyBackspace);
        else if (Event->matches(QKeySequence::Copy))
            key = std::string(1, KeyCtrlC);
        else if (Event->matches(QKeySequence::Paste))
            key = std::string(1, KeyCtrlV);
        else if (!Event->text().isEmpty() && Event->text()[0].isPrint())
            key = Event->text().toStdString();
        if (key.empty()) {
            QLineEdit::keyPressEvent(Event);
            return;
        }
        // With a selection, the filter gets its start and length; otherwise it gets the caret and
        // zero, so a cursor at 3 with no selection gives (3, 0).
        const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
        const int selLength = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
        const std::string typed = key;
        // A false answer swallows the key. A key the core rewrote is delivered as a copy of the
        // event carrying the new text; an unchanged key is delivered as the original event.
        if (!core.KeyPress(key, caret, selLength)) return;
        if (key != typed) {
            QKeyEvent replaced(Event->type(), Event->key(), Event->modifiers(), QString::fromStdString(key),
                               Event->isAutoRepeat(), static_cast<ushort>(Event->count()));
            QLineEdit::keyPressEvent(&replaced);
            return;
        }
        QLineEdit::keyPressEvent(Event);
    });
}

void TXJdxEditNumber::focusOutEvent(QFocusEvent* Event)
{
    // The core's exit handling runs before Qt's own focus-out processing, each in its own guarded
    // call.
    GuardControl([&] { NumberCore().DoExit(); });
    GuardControl([&] { QLineEdit::focusOutEvent(Event); });
}
