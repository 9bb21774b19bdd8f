#pragma once
// A push button that follows its control options: usable only when normal.
#include <QPushButton>

#include "XJ.EE.Ctrl.Looks.h"

class TXJBitBtn : public QPushButton, public IXJBoundWidget, public TXJOptionControl {
    Q_OBJECT
public:
    explicit TXJBitBtn(QWidget* Parent = nullptr);
    explicit TXJBitBtn(const QString& Caption, QWidget* Parent = nullptr);
    IXJControlOptions& OptionsCore() override { return *this; }
    void UpdateVisual() override;
    void Loaded();

private:
    TXJInitialLook FInitial;
};
