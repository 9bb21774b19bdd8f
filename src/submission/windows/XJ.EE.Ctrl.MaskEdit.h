#pragma once
// A masked text field bound to a node. The form gives the mask as the application's forms write it
// (">L0L 0L0;1;_"); the field enforces it as a Qt input mask, so a character of the wrong kind is refused as
// it is typed, and an entry left incomplete is reported when the field is left ("Valeur invalide. ...";
// Escape restores the text the field had when it was entered). The text is written at each change and once
// more when the field is left; an entry with nothing typed is written as an empty text, not as blanks.
#include <functional>
#include <memory>

#include <QLineEdit>
#include <QPointer>

#include "XJ.EE.Ctrl.EditMask.h"
#include "XJ.EE.Ctrl.Labels.h"
#include "XJ.EE.Ctrl.Looks.h"

inline constexpr const char* MaskEditInvalidValueText =
    "Valeur invalide.  Appuyez sur la touche 'Échappement' pour abandonner vos changements";

class TXJMaskEdit : public QLineEdit,
                    public IXJBoundWidget,
                    public TXJOptionControl,
                    public IXJApplicationEventsControl,
                    public IXJXMLControl {
    Q_OBJECT
public:
    explicit TXJMaskEdit(QWidget* Parent = nullptr);

    IXJControlOptions& OptionsCore() override { return *this; }
    TXJApplicationEvents Get_ApplicationEvents() const override { return FApplicationEvents; }
    void Set_ApplicationEvents(TXJApplicationEvents Value) override { FApplicationEvents = Value; }
    bool Get_AutoSave() const override { return FAutoSave; }
    void Set_AutoSave(bool Value) override { FAutoSave = Value; }
    std::shared_ptr<plat::TXMLNode> Get_XMLNode() const override { return FXMLNode; }
    void Set_XMLNode(std::shared_ptr<plat::TXMLNode> Value) override;
    bool XMLLoad() override;
    bool XMLResync() override;
    bool XMLSave() override;
    void UpdateVisual() override;
    void Init() { setText(QString()); }
    void Loaded();

    const std::string& EditMask() const { return FEditMask; }
    void SetEditMask(const std::string& Mask);
    // The text as the field holds it: literals in place, "_" for positions not typed; "" when nothing is typed.
    std::string MaskedText() const;
    // The entry fits the mask (an entry with nothing typed fits when no position is required... or is empty).
    bool EntryIsValid() const;

    void SetAssociate(TXJLabel* Label);
    bool Required() const { return FRequired; }
    void SetRequired(bool Value);
    std::function<void()> OnChange;

protected:
    // An entry that does not fit the mask when the field is left.
    virtual void ValidateError();
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void ControlOptionsChanged() override;
    bool RefreshOnOptionsChange() const override { return false; }

private:
    TXJApplicationEvents FApplicationEvents{aeProjectChanged};
    QPointer<TXJLabel> FAssociate;
    bool FAutoSave = true;
    bool FRequired = false;
    std::shared_ptr<plat::TXMLNode> FXMLNode;
    std::string FEditMask;
    TXJEditMask FMask;
    QString FTextOnEnter;
    TXJInitialLook FInitial;

    void Change();
};
