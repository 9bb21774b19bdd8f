#pragma once
// The standard-edit twins of the main window's fields: the same behaviour plus text alignment, the link to
// the companion element of the other building variant, and a measure image announced with the measure event.
#include <QPointer>

#include "XJ.EE.Ctrl.dxEdit.h"

class TXJMeasureImage;

enum TXJEditAlign : std::uint8_t { eaLeft, eaCenter, eaRight };

class TXJEdit : public TXJdxEdit {
    Q_OBJECT
public:
    explicit TXJEdit(QWidget* Parent = nullptr);

    TXJEditAlign Alignment() const { return FAlignment; }
    void SetAlignment(TXJEditAlign Value);
    // Set before the node: the companion is looked up when the node is bound.
    TXJLinkType LinkType() const { return FCore->LinkType; }
    void SetLinkType(TXJLinkType Value) { FCore->LinkType = Value; }
    void SetMeasureImage(TXJMeasureImage* Image);

private:
    TXJEditAlign FAlignment = eaLeft;
    QPointer<QObject> FMeasureImage;
};

class TXJEditNumber : public TXJdxEditNumber {
    Q_OBJECT
public:
    explicit TXJEditNumber(QWidget* Parent = nullptr);

    TXJEditAlign Alignment() const { return FAlignment; }
    void SetAlignment(TXJEditAlign Value);
    TXJLinkType LinkType() const { return FCore->LinkType; }
    void SetLinkType(TXJLinkType Value) { FCore->LinkType = Value; }
    void SetMeasureImage(TXJMeasureImage* Image);

private:
    TXJEditAlign FAlignment = eaLeft;
    QPointer<QObject> FMeasureImage;
};

Qt::Alignment QtAlignmentOf(TXJEditAlign Value);
