/*
 * A label whose look is driven by its label core, which calls back through ApplyLabelLook,
 * SetLabelFontColor and SetLabelCaption.
 */
#include "XJ.EE.Ctrl.Labels.h"

TXJLabel::TXJLabel(QWidget* Parent) : TXJLabel(QString(), Parent) {}

TXJLabel::TXJLabel(const QString& Caption, QWidget* Parent) : QLabel(Caption, Parent) { Loaded(); }

TXJLabel::~TXJLabel() = default;

void TXJLabel::Loaded()
{
    // Captured before the first look is applied, so "initial" in a look means what the label holds
    // at this point.
    FInitial.Capture(*this);
    FCore.Name = objectName().toStdString();
    GuardControl([this] { FCore.UpdateVisual(); });
}

void TXJLabel::ApplyLabelLook(const TXJControlLook& Look)
{
    // For a label, the back colour is the Window role and the text colour is WindowText.
    ApplyControlLook(*this, Look, FInitial, QPalette::Window, QPalette::WindowText);
}

void TXJLabel::SetLabelFontColor(TColor Color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, XJColorToQColor(Color, FInitial.Palette));
    setPalette(pal);
}

void TXJLabel::SetLabelCaption(const std::string& Caption) { setText(QString::fromStdString(Caption)); }
