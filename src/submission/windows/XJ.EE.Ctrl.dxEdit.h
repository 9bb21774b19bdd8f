#pragma once
// The bound text and number fields of the main window, on Qt's line edit. The behaviour is the core's
// (XJ.EE.Ctrl.EditCore.h); the widget feeds it the text changes, the keys and the focus leaving, and shows
// the looks it gives.
#include <memory>

#include <QLineEdit>
#include <QPointer>

#include "XJ.EE.Ctrl.EditCore.h"
#include "XJ.EE.Ctrl.Labels.h"
#include "XJ.EE.Ctrl.Looks.h"

class TXJdxEdit : public QLineEdit, public IXJBoundWidget, protected IXJEditView {
    Q_OBJECT
public:
    explicit TXJdxEdit(QWidget* Parent = nullptr);
    ~TXJdxEdit() override;

    TXJEditCore& Core() { return *FCore; }
    IXJControlOptions& OptionsCore() override { return *FCore; }

    // The label that shows the required mark and follows the options (not owned; forgotten when it goes).
    void SetAssociate(TXJLabel* Label);
    TXJLabel* Associate() const { return FAssociate; }
    // Letters typed are upper-cased.
    bool CharCaseUpper = false;
    // Takes the initial colours again and applies the look (once the form has set the field up).
    void Loaded();

protected:
    TXJdxEdit(std::unique_ptr<TXJEditCore> (*MakeCore)(IXJEditView&), QWidget* Parent);

    void keyPressEvent(QKeyEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

    // IXJEditView
    std::string ViewText() const override;
    void SetViewText(const std::string& Text) override;
    void ApplyEditLook(const TXJControlLook& Look, TFontStyles InitialStyles) override;
    bool ViewReadOnly() const override { return isReadOnly(); }
    bool ViewModified() const override { return isModified(); }
    void SetViewModified(bool Value) override { setModified(Value); }
    void SelectAll() override { selectAll(); }
    void Beep() override;

    std::unique_ptr<TXJEditCore> FCore;
    TXJInitialLook FInitial;
    QPointer<TXJLabel> FAssociate;

private:
    void TextChanged();
};

class TXJdxEditNumber : public TXJdxEdit {
    Q_OBJECT
public:
    explicit TXJdxEditNumber(QWidget* Parent = nullptr);

    TXJEditNumberCore& NumberCore() { return static_cast<TXJEditNumberCore&>(*FCore); }
    // The label that shows the unit caption (not owned).
    void SetAssociateUnit(TXJLabel* Label);

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    QPointer<TXJLabel> FAssociateUnit;
};
