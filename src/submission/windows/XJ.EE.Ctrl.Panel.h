#pragma once
// A panel that follows its control options (it does not pass them to its children).
#include <QFrame>

#include "XJ.EE.Ctrl.Looks.h"

class TXJPanel : public QFrame, public IXJBoundWidget, public TXJOptionControl {
    Q_OBJECT
public:
    explicit TXJPanel(QWidget* Parent = nullptr);
    IXJControlOptions& OptionsCore() override { return *this; }
    void UpdateVisual() override;
    void Loaded();

private:
    TXJControlOption m_ControlOption = coUndefined;
    TXJInitialLook FInitial;
};
