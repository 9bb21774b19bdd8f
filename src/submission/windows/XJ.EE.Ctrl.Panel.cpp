/*
 * A frame that recolours its window background and text from its effective control option. Loaded
 * captures the starting look and forces a first update; UpdateVisual reapplies only when that
 * option changes.
 */
#include "XJ.EE.Ctrl.Panel.h"

TXJPanel::TXJPanel(QWidget* Parent) : QFrame(Parent)
{
    setAutoFillBackground(true);
    Loaded();
}

void TXJPanel::Loaded()
{
    FInitial.Capture(*this);
    Name = objectName().toStdString();
    m_ControlOption = coUndefined;
    GuardControl([this] { UpdateVisual(); });
}

void TXJPanel::UpdateVisual()
{
    const TXJControlOption o = EffectiveOption();
    if (o == m_ControlOption) return;
    m_ControlOption = o;
    ApplyControlLook(*this, GetFamilyLook(lfPanel, o), FInitial, QPalette::Window, QPalette::WindowText);
}
