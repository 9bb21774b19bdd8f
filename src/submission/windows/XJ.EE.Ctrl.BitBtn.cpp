/*
 * A push button that captures its initial look when loaded, takes its object name and refreshes
 * itself from its effective control option. The option is turned into visibility, enablement,
 * button and text colours resolved against the captured palette, and font styles.
 */
#include "XJ.EE.Ctrl.BitBtn.h"

TXJBitBtn::TXJBitBtn(QWidget* Parent) : TXJBitBtn(QString(), Parent) {}

TXJBitBtn::TXJBitBtn(const QString& Caption, QWidget* Parent) : QPushButton(Caption, Parent) { Loaded(); }

void TXJBitBtn::Loaded()
{
    FInitial.Capture(*this);
    Name = objectName().toStdString();
    GuardControl([this] { UpdateVisual(); });
}

void TXJBitBtn::UpdateVisual()
{
    bool enabled = true, readOnly = false, visible = true;
    TColor back = clBtnFace, fontColor = clWindowText;
    TFontStyles styles;
    // When the option gives no look, the button is left exactly as it is.
    if (!GetControlOptionLook(EffectiveOption(), enabled, readOnly, visible, back, fontColor, styles)) return;
    setVisible(visible);
    // A button has no read-only state, so read-only disables it.
    setEnabled(enabled && !readOnly);
    QPalette pal = palette();
    pal.setColor(QPalette::Button, XJColorToQColor(back, FInitial.Palette));
    pal.setColor(QPalette::ButtonText, XJColorToQColor(fontColor, FInitial.Palette));
    setPalette(pal);
    QFont f = font();
    f.setBold(styles.Contains(fsBold));
    f.setItalic(styles.Contains(fsItalic));
    f.setUnderline(styles.Contains(fsUnderline));
    setFont(f);
}
