#pragma once
// The bound label: it follows its own options or, when it describes an edit, the edit's effective option,
// and turns red while the edit is required and empty.
#include <QLabel>

#include "XJ.EE.Ctrl.EditCore.h"
#include "XJ.EE.Ctrl.Looks.h"

class TXJLabel : public QLabel, public IXJBoundWidget, private IXJLabelView {
    Q_OBJECT
public:
    explicit TXJLabel(QWidget* Parent = nullptr);
    explicit TXJLabel(const QString& Caption, QWidget* Parent = nullptr);
    ~TXJLabel() override;

    TXJLabelCore& Core() { return FCore; }
    IXJControlOptions& OptionsCore() override { return FCore; }
    // Takes the initial colours again and applies the look (once the form has set the label up).
    void Loaded();

private:
    TXJLabelCore FCore{*this};
    TXJInitialLook FInitial;

    void ApplyLabelLook(const TXJControlLook& Look) override;
    void SetLabelFontColor(TColor Color) override;
    void SetLabelCaption(const std::string& Caption) override;
};
