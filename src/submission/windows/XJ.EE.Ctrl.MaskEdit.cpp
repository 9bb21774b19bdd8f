/*
 * A line edit bound to an XML node through a parsed edit mask; the mask drives Qt's input mask,
 * the per-key check and the blank test behind MaskedText. The text goes to the node on each
 * textChanged while AutoSave is on, and again when the field is left. The node is read back with
 * signals blocked, and XMLLoad then announces a single change. The associated label receives the
 * options and, while Required is set, is marked as required whenever MaskedText is empty.
 */
#include "XJ.EE.Ctrl.MaskEdit.h"

#include <QApplication>
#include <QKeyEvent>

#include "Plat.XmlBinding.h"
#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.kallib.h"
#include "XJ.typesunit.h"

TXJMaskEdit::TXJMaskEdit(QWidget* Parent) : QLineEdit(Parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { GuardControl([this] { Change(); }); });
    Loaded();
}

void TXJMaskEdit::Loaded()
{
    FInitial.Capture(*this);
    Name = objectName().toStdString();
    GuardControl([this] { UpdateVisual(); });
}

void TXJMaskEdit::SetEditMask(const std::string& Mask)
{
    // The raw mask is kept as well: an empty one means no mask at all.
    FEditMask = Mask;
    FMask = TXJEditMask::Parse(Mask);
    setInputMask(QString::fromStdString(FMask.ToQtInputMask()));
}

std::string TXJMaskEdit::MaskedText() const
{
    if (FEditMask.empty()) return text().toStdString();
    // displayText holds the literals and the blank characters; a mask with nothing typed gives ""
    // instead.
    const std::string shown = displayText().toStdString();
    return FMask.IsBlank(shown) ? std::string() : shown;
}

bool TXJMaskEdit::EntryIsValid() const
{
    // An empty entry counts as valid; a missing required value is shown only through the label.
    if (FEditMask.empty()) return true;
    const std::string t = MaskedText();
    return t.empty() || FMask.Accepts(t);
}

void TXJMaskEdit::SetAssociate(TXJLabel* Label)
{
    FAssociate = Label;
    if (FAssociate) FAssociate->Core().Set_ControlOptions(FControlOptions);
}

void TXJMaskEdit::ControlOptionsChanged()
{
    if (FAssociate) FAssociate->Core().Set_ControlOptions(FControlOptions);
}

void TXJMaskEdit::SetRequired(bool Value)
{
    FRequired = Value;
    if (!FAssociate) return;
    // Turning Required on re-runs Change, which also saves while AutoSave is on. Turning it off
    // resets the label's colour directly.
    if (Value)
        GuardControl([this] { Change(); });
    else
        FAssociate->Core().SetFontColor(clWindowText);
}

void TXJMaskEdit::Set_XMLNode(std::shared_ptr<plat::TXMLNode> Value)
{
    FXMLNode = std::move(Value);
    // With a null node, XMLLoad returns false and the text is left as it is.
    XMLLoad();
}

bool TXJMaskEdit::XMLLoad()
{
    const bool r = XMLResync();
    if (r) Change();
    return r;
}

bool TXJMaskEdit::XMLResync()
{
    if (!FXMLNode) return false;
    // An empty node gets the cleared text saved first. The setText in Init still fires textChanged
    // at this point, so Change runs as well.
    if (IsEmptyElement(*FXMLNode)) {
        Init();
        XMLSave();
    }
    const QSignalBlocker quiet(this);   // the load announces itself once, in XMLLoad
    if (auto* c = dynamic_cast<IXMLElementCoquille*>(FXMLNode.get()))
        setText(QString::fromStdString(c->ValueAsString(std::string())));
    else
        setText(QString::fromStdString(FXMLNode->NodeValue().ToString(UserFormatSettings)));
    return true;
}

bool TXJMaskEdit::XMLSave()
{
    if (!FXMLNode) return false;
    // Both branches write MaskedText, so a mask with nothing typed is stored as "".
    if (auto* c = dynamic_cast<IXMLElementCoquille*>(FXMLNode.get()))
        c->Set_Value(MaskedText());
    else
        FXMLNode->SetNodeValue(plat::Variant(MaskedText()));
    return true;
}

void TXJMaskEdit::Change()
{
    // Order: save, required marking, then the owner's callback and the application events.
    if (FAutoSave) XMLSave();
    if (FAssociate && FRequired) {
        const bool missing = MaskedText().empty();
        FAssociate->Core().Set_Required(missing);
    }
    if (OnChange) OnChange();
    KALControlParameters().HandleEvents(static_cast<QWidget*>(this), FApplicationEvents);
}

void TXJMaskEdit::UpdateVisual()
{
    const TXJControlOption o = EffectiveOption();
    if (FAssociate) FAssociate->Core().Set_ControlOptionByAssociate(o);
    const TXJControlLook look = GetFamilyLook(lfTextEdit, o);
    // When the look is hidden, only its visibility is applied; read-only and the frame are left
    // alone.
    if (!look.Applies) return;
    ApplyControlLook(*this, look, FInitial, QPalette::Base, QPalette::Text);
    if (!look.Visible) return;
    setReadOnly(look.ReadOnly);
    // Border lkSet removes the frame and lkInitial restores it; any other value leaves the frame
    // unchanged.
    if (look.Border == lkSet)
        setFrame(false);
    else if (look.Border == lkInitial)
        setFrame(true);
}

void TXJMaskEdit::ValidateError() { FrameMessageDlg(MaskEditInvalidValueText, plat::mtError, {plat::mbOK}, 0); }

void TXJMaskEdit::focusInEvent(QFocusEvent* Event)
{
    // The text that Escape restores.
    FTextOnEnter = text();
    GuardControl([&] { QLineEdit::focusInEvent(Event); });
}

void TXJMaskEdit::focusOutEvent(QFocusEvent* Event)
{
    // Each step is guarded on its own, so an invalid entry still gets its dialog, is still saved,
    // and still reaches the base handler.
    GuardControl([&] {
        if (!EntryIsValid()) ValidateError();
    });
    GuardControl([&] {
        if (FAutoSave) XMLSave();
    });
    GuardControl([&] { QLineEdit::focusOutEvent(Event); });
}

void TXJMaskEdit::keyPressEvent(QKeyEvent* Event)
{
    // Escape with a changed text restores the text and consumes the key; an Escape with nothing
    // changed goes to QLineEdit.
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier && text() != FTextOnEnter) {
        setText(FTextOnEnter);
        return;
    }
    GuardControl([&] {
        // A character of the wrong kind for its position is refused where it is typed (Qt's mask alone
        // would skip ahead to a position that takes it).
        const QString t = Event->text();
        if (!FEditMask.empty() && t.size() == 1 && t[0].isPrint() && !(Event->modifiers() & Qt::ControlModifier)) {
            // Typing over a selection places the character at the selection's start.
            const int pos = hasSelectedText() ? selectionStart() : cursorPosition();
            if (!FMask.KeyFitsAt(pos, t.toStdString())) {
                QApplication::beep();
                return;
            }
        }
        QLineEdit::keyPressEvent(Event);
    });
}
