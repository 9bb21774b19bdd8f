/*
 * Draws a 16 by 16 coloured disc for each measure state and shows it in a fixed-size label. The
 * state picks the picture, and the control option can hide it whatever the state.
 */
#include "XJ.EE.Ctrl.MeasureImage.h"

#include <QPainter>
#include <QPixmap>

QPixmap MeasurePicture(const QString& Name)
{
    QColor fill;
    // An unknown name gives a null pixmap.
    if (Name == "MEASURE_DISABLED")
        fill = QColor(0xA0, 0xA0, 0xA0);
    else if (Name == "MEASURE_POSSIBLE")
        fill = QColor(0xF0, 0xA8, 0x00);
    else if (Name == "MEASURE_GENERATED")
        fill = QColor(0x2E, 0x9A, 0x2E);
    else
        return {};
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(fill.darker(140));
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    return p;
}

TXJMeasureImage::TXJMeasureImage(QWidget* Parent) : QLabel(Parent)
{
    setFixedSize(16, 16);
    setScaledContents(false);
    setAttribute(Qt::WA_TranslucentBackground);
    GuardControl([this] { UpdateVisual(); });
}

void TXJMeasureImage::SetState(TXJMeasureState Value)
{
    FState = Value;
    GuardControl([this] { UpdateVisual(); });
}

void TXJMeasureImage::UpdateVisual()
{
    const TXJControlOption o = EffectiveOption();
    bool shown = false;
    switch (FState) {
    case msWontGenerated:
        FPictureName = "MEASURE_DISABLED";
        shown = true;
        break;
    case msWillBeGenerated:
        FPictureName = "MEASURE_POSSIBLE";
        shown = true;
        break;
    case msGenerated:
        FPictureName = "MEASURE_GENERATED";
        shown = true;
        break;
    // An unlisted state is not shown, and the previous pixmap is kept.
    default: break;   // the picture stays, hidden
    }
    if (shown) setPixmap(MeasurePicture(FPictureName));
    // An inexistant, deleted or hidden option hides the image even when a state picture was set.
    // FShown records the visibility finally chosen.
    if (o == coInexistant || o == coDeleted || o == coHidden) shown = false;
    FShown = shown;
    setVisible(shown);
}
