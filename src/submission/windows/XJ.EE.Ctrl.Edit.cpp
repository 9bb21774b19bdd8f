/*
 * Maps the edit alignment to Qt flags, and ties a measure image to an edit's core. Both edit
 * classes set their alignment and their image in the same way.
 */
#include "XJ.EE.Ctrl.Edit.h"

#include "XJ.EE.Ctrl.MeasureImage.h"

// Vertical centring is always added; any value other than centre or right gives left.
Qt::Alignment QtAlignmentOf(TXJEditAlign Value)
{
    switch (Value) {
    case eaCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case eaRight: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

namespace {

// Drops the connection to the previously held image, records the new one in the QPointer and in
// the core, and clears the core's pointer when the image is destroyed. Passing null unbinds the
// image.
void BindImage(QObject* Owner, TXJEditCore& Core, QPointer<QObject>& Held, TXJMeasureImage* Image)
{
    if (Held) QObject::disconnect(Held, nullptr, Owner, nullptr);
    Held = Image;
    Core.MeasureImage = Image;
    if (Image) QObject::connect(Image, &QObject::destroyed, Owner, [&Core] { Core.MeasureImage = nullptr; });
}

}   // namespace

TXJEdit::TXJEdit(QWidget* Parent) : TXJdxEdit(Parent) {}

void TXJEdit::SetAlignment(TXJEditAlign Value)
{
    FAlignment = Value;
    setAlignment(QtAlignmentOf(Value));
}

void TXJEdit::SetMeasureImage(TXJMeasureImage* Image) { BindImage(this, *FCore, FMeasureImage, Image); }

TXJEditNumber::TXJEditNumber(QWidget* Parent) : TXJdxEditNumber(Parent) {}

void TXJEditNumber::SetAlignment(TXJEditAlign Value)
{
    FAlignment = Value;
    setAlignment(QtAlignmentOf(Value));
}

void TXJEditNumber::SetMeasureImage(TXJMeasureImage* Image) { BindImage(this, *FCore, FMeasureImage, Image); }
