#pragma once
// The behaviour of the bound labels and of the bound text and number edits, without any widget: binding to a
// document node, loading, re-reading, saving at each change, following the node when it changes elsewhere,
// the looks of the effective option, the required mark, and for a number field the imperial storage shown in
// metric, bounds, decimals, special states, unit switch, default/modified marking and the key filter.
//
// A widget owns one core and gives it a view: the core reads and writes the shown text through it and hands
// it the look to apply. Writing the text through the view must come back to the core's DoChange (as the
// widget's own text-changed notification does), which the core guards against where it must.
#include <functional>
#include <memory>
#include <string>

#include "XJ.EE.Ctrl.Base.h"
#include "XJ.EE.Ctrl.NumberModel.h"

class IXMLElementCoquille;

// ---- Labels ---------------------------------------------------------------------------------------------

class IXJLabelView {
public:
    virtual ~IXJLabelView() = default;
    virtual void ApplyLabelLook(const TXJControlLook& Look) = 0;
    virtual void SetLabelFontColor(TColor Color) = 0;
    virtual void SetLabelCaption(const std::string& Caption) = 0;
};

// A label that describes an edit: it shows the edit's effective option and its required mark.
class TXJLabelCore : public TXJOptionControl {
public:
    explicit TXJLabelCore(IXJLabelView& View) : FView(View) {}

    TXJControlOption Get_ControlOptionByAssociate() const { return FControlOptionByAssociate; }
    void Set_ControlOptionByAssociate(TXJControlOption Value);
    bool Get_Required() const { return FRequired; }
    void Set_Required(bool Value);
    // The option shown: the associate's when set, else the label's own effective option.
    TXJControlOption ShownOption() const;
    void UpdateVisual() override;
    void SetFontColor(TColor Color) { FView.SetLabelFontColor(Color); }
    void SetCaption(const std::string& Caption) { FView.SetLabelCaption(Caption); }

private:
    IXJLabelView& FView;
    TXJControlOption FControlOptionByAssociate = coUndefined;
    bool FRequired = false;
};

// ---- Edits ----------------------------------------------------------------------------------------------

class IXJEditView {
public:
    virtual ~IXJEditView() = default;
    virtual std::string ViewText() const = 0;
    // Sets the shown text; the widget's change notification then calls the core's DoChange.
    virtual void SetViewText(const std::string& Text) = 0;
    virtual void ApplyEditLook(const TXJControlLook& Look, TFontStyles InitialStyles) = 0;
    virtual bool ViewReadOnly() const = 0;
    // The editor's modified-since-entered flag.
    virtual bool ViewModified() const = 0;
    virtual void SetViewModified(bool Value) = 0;
    virtual void SelectAll() = 0;
    virtual void Beep() = 0;
    // True while the form is still creating the widget.
    virtual bool ViewLoading() const { return false; }
};

class TXJEditCore : public TXJOptionControl, public IXJApplicationEventsControl, public IXJXMLControl {
public:
    explicit TXJEditCore(IXJEditView& View);
    ~TXJEditCore() override;   // lets go of the node

    // IXJApplicationEventsControl
    TXJApplicationEvents Get_ApplicationEvents() const override { return FApplicationEvents; }
    void Set_ApplicationEvents(TXJApplicationEvents Value) override { FApplicationEvents = Value; }
    // IXJXMLControl
    bool Get_AutoSave() const override { return FAutoSave; }
    void Set_AutoSave(bool Value) override { FAutoSave = Value; }
    std::shared_ptr<plat::TXMLNode> Get_XMLNode() const override { return FXMLNode; }
    void Set_XMLNode(std::shared_ptr<plat::TXMLNode> Value) override;
    bool XMLLoad() override;
    bool XMLResync() override;
    bool XMLSave() override;

    void UpdateVisual() override;
    // The change notification: the widget calls it whenever its text changes.
    virtual void DoChange();
    virtual void Init();
    void AssignText(const std::string& S);
    // The handler set on the bound cell.
    void XMLChanged();

    TXJLabelCore* Associate() const { return FAssociate; }
    void SetAssociate(TXJLabelCore* Value);   // not owned
    bool Required() const { return FRequired; }
    void SetRequired(bool Value);
    TColor SignalRequiredColor() const { return FSignalRequiredColor; }
    virtual void SetSignalRequiredColor(TColor Value) { FSignalRequiredColor = Value; }
    TXJLinkType LinkType = ltNone;   // the standard-control twins copy to the companion
    std::shared_ptr<plat::TXMLNode> Companion() const { return FXMLNodeCompanion; }

    std::string DefaultValue;   // text written into an empty node
    std::function<void()> OnChange;   // the editor's own change handler
    TXJSender Sender = this;   // what the application events name (the widget)
    const void* MeasureImage = nullptr;   // announced with aeMeasureDataChanged (not owned)
    TFontStyles InitialStyles;   // the font styles taken when the widget was created

    TXJControlOption LastAppliedOption() const { return m_ControlOption; }
    bool IsSaving() const { return m_bIsSaving; }
    bool IsLoading() const { return m_bIsLoading; }

protected:
    IXJEditView& FView;
    TXJApplicationEvents FApplicationEvents{aeProjectChanged};
    TXJLabelCore* FAssociate = nullptr;
    bool FRequired = false;
    TColor FSignalRequiredColor = clRed;
    bool FAutoSave = true;
    std::shared_ptr<plat::TXMLNode> FXMLNode;
    std::shared_ptr<plat::TXMLNode> FXMLNodeCompanion;
    bool m_bIsSaving = false;
    bool m_bIsLoading = false;
    bool m_bIsResync = false;
    bool m_bIsXMLChanged = false;
    bool m_bChangingState = false;
    TXJControlOption m_ControlOption = coUndefined;
    bool m_bReloaded = true;

    IXMLElementCoquille* Cell() const;
    void ControlOptionsChanged() override;
    virtual void RefreshRequiredMark();
    // The rest of the change notification once the guards let it through.
    void RunChange();
    virtual void AttachCell(IXMLElementCoquille& Cell);
    virtual void DetachCell(IXMLElementCoquille& Cell);
    virtual void ResyncCell(IXMLElementCoquille& Cell);
    virtual bool SaveToNode();
    void AnnounceMeasure();
};

class TXJEditNumberCore : public TXJEditCore {
public:
    using TUnitChangingEvent = std::function<void(bool& AllowChange)>;

    explicit TXJEditNumberCore(IXJEditView& View);

    TXJNumberFieldModel& Model() { return FModel; }
    const TXJNumberFieldModel& Model() const { return FModel; }

    TXJLabelCore* AssociateUnit() const { return FAssociateUnit; }
    void SetAssociateUnit(TXJLabelCore* Value);   // not owned

    // Value in the document's units; reading re-reads the text (see the field's rules).
    double Value();
    void SetValue(double V);
    double IPValue();
    void SetIPValue(double V);
    void SetIPValue2(double V);   // shown without being written into the node

    double MinValue() const { return FModel.MinValue(); }
    double MaxValue() const { return FModel.MaxValue(); }
    void SetMinValue(double X);
    void SetMaxValue(double X);
    void SetPositiveOnly(bool B) { FModel.SetPositiveOnly(B); }
    void SetDecimals(int N) { FModel.SetDecimals(N); }

    bool DisplaySIUnit() const { return FModel.DisplaySIUnit; }
    void SetDisplaySIUnit(bool B);
    TXJEditNumberState State() const { return FState; }
    void SetState(TXJEditNumberState S);
    bool ModePEBC() const { return FModePEBC; }
    void SetModePEBC(bool B);

    double DefModifiedValue() const;
    void SetDefModifiedValue(double X);
    bool DefModified() const { return FDefModified; }

    double DefaultValue = 0;   // written into an empty node
    double SignalRequiredOnValue = 0;   // a value that counts as missing
    std::string UnitIP, UnitSI;
    bool SaveAsText = false;
    bool ShowModified = false;
    TUnitChangingEvent OnUnitChanging;
    std::function<void()> OnExit;
    // Asks "Réinitialiser à la valeur par défaut ?"; True for Yes. The default asks the frame's dialog.
    std::function<bool(const std::string& Question)> AskQuestion;

    // Keys: KeyPress before the editor inserts the key (False: refused, beeped, to be dropped);
    // KeyDown for F2 and Delete (the only keys the field handles there).
    bool KeyPress(std::string& Key, int Caret, int SelLength);
    enum TXJKey : std::uint8_t { kF2, kDelete };
    void KeyDown(TXJKey Key, bool Shift, bool Ctrl, bool Alt);
    void DoExit();

    void DoChange() override;
    void Init() override;
    void UpdateVisual() override;
    void SetSignalRequiredColor(TColor Value) override;
    void DisplayValue(bool Modified, double V);
    void ReformatText(bool Modified);

private:
    TXJNumberFieldModel FModel;
    TXJLabelCore* FAssociateUnit = nullptr;
    double FValue = 0;
    TXJEditNumberState FState = ensNumberEdition;
    bool FModePEBC = false;
    bool bModifiedWhileInSI = false;
    bool bModified = false;
    bool bInExit = false;
    bool bChangingUnit = false;
    double FDefModifiedValue = 0;
    bool FDefModified = false;

    bool IsUserValue() const { return !ShowModified || FDefModified; }
    void ControlOptionsChanged() override;
    void RefreshRequiredMark() override;
    void AttachCell(IXMLElementCoquille& Cell) override;
    void DetachCell(IXMLElementCoquille& Cell) override;
    void ResyncCell(IXMLElementCoquille& Cell) override;
    bool SaveToNode() override;
    TXJControlLook NumberLook(TXJControlOption Option) const;
};
