#pragma once
// A date bound to a value cell: the date's day number as "ValueDouble" and its text "yyyy.mm.dd" as "Value",
// written at each change; the picker follows the cell when it changes elsewhere.
#include <functional>
#include <memory>

#include <QDateEdit>
#include <QPointer>

#include "Plat.DateTime.h"
#include "XJ.EE.Ctrl.Labels.h"
#include "XJ.EE.Ctrl.Looks.h"

class TXJDateTimePicker : public QDateEdit,
                          public IXJBoundWidget,
                          public TXJOptionControl,
                          public IXJApplicationEventsControl,
                          public IXJXMLControl {
    Q_OBJECT
public:
    explicit TXJDateTimePicker(QWidget* Parent = nullptr);
    ~TXJDateTimePicker() override;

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
    void Init();
    void Loaded();

    void SetAssociate(TXJLabel* Label);
    // The date written into an empty node; the picker's date at creation unless set.
    plat::TDateTime DefaultValue = 0;
    std::function<void()> OnChange;

    plat::TDateTime DateValue() const;
    void SetDateValue(plat::TDateTime Value);

protected:
    void ControlOptionsChanged() override;

private:
    TXJApplicationEvents FApplicationEvents{aeProjectChanged};
    QPointer<TXJLabel> FAssociate;
    bool FAutoSave = true;
    std::shared_ptr<plat::TXMLNode> FXMLNode;
    TXJInitialLook FInitial;
    bool m_bIsSaving = false;
    bool m_bIsLoading = false;
    bool m_bIsResync = false;

    void Change();
};

QDate DateTimeToQDate(plat::TDateTime Value);
plat::TDateTime QDateToDateTime(const QDate& Value);
