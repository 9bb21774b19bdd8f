/*
 * Implements the cores behind a bound label, a bound text edit and a bound number edit. Each core
 * ties a view to an XML node: Set_XMLNode attaches change handlers to a value cell and calls
 * XMLLoad, which re-reads the node into the view through XMLResync. A user edit goes through
 * DoChange, which saves when AutoSave is on and then runs OnChange, the measure notice and the
 * hub's application events. A cell change comes back through XMLChanged. The flags m_bIsLoading,
 * m_bIsResync, m_bIsSaving, m_bIsXMLChanged and m_bChangingState stop these paths from feeding
 * into each other. The number core adds a display state, SI or IP units, a PEBC value mode and a
 * modified-default value.
 */
#include "XJ.EE.Ctrl.EditCore.h"

#include <algorithm>
#include <optional>

#include "Plat.UIServices.h"
#include "Plat.Variant.h"
#include "Plat.XmlBinding.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.kallib.h"
#include "XJ.Localization.h"
#include "XJ.typesunit.h"

namespace {

// Raises a flag for the length of one operation and puts back what it was, also when the operation raises.
class TFlagOn {
public:
    // Keeps the old value, so nested guards work: if the flag was already true, the inner guard's
    // destructor puts back true and does not clear the outer one.
    explicit TFlagOn(bool& Flag) : FFlag(Flag), FOld(Flag) { FFlag = true; }
    ~TFlagOn() { FFlag = FOld; }
    TFlagOn(const TFlagOn&) = delete;
    TFlagOn& operator=(const TFlagOn&) = delete;

private:
    bool& FFlag;
    bool FOld;
};

}   // namespace

// ---- TXJLabelCore ---------------------------------------------------------------------------------------

void TXJLabelCore::Set_ControlOptionByAssociate(TXJControlOption Value)
{
    // Refreshes the look only when the value really changes.
    if (Value == FControlOptionByAssociate) return;
    FControlOptionByAssociate = Value;
    UpdateVisual();
}

void TXJLabelCore::Set_Required(bool Value)
{
    if (Value == FRequired) return;
    FRequired = Value;
    UpdateVisual();
}

TXJControlOption TXJLabelCore::ShownOption() const
{
    // An option pushed by the associated edit wins over the label's own resolved option;
    // coUndefined means no option was pushed.
    return FControlOptionByAssociate != coUndefined ? FControlOptionByAssociate : EffectiveOption();
}

void TXJLabelCore::UpdateVisual()
{
    // With Required, the label family shows coNormal in red; when the look does not apply, the
    // label is left as it is.
    const TXJControlLook look = GetFamilyLook(lfLabel, ShownOption(), FRequired);
    if (look.Applies) FView.ApplyLabelLook(look);
}

// ---- TXJEditCore ----------------------------------------------------------------------------------------

TXJEditCore::TXJEditCore(IXJEditView& View) : FView(View) {}

TXJEditCore::~TXJEditCore()
{
    // The cell's handlers capture this, so they must be removed before the core goes away; a
    // destructor must not raise, so any failure is dropped.
    try {
        if (auto* c = Cell()) DetachCell(*c);
    } catch (...) {   // a cell of a closed document: nothing to let go of
    }
}

// Null when the node is not a value cell, for example a plain text element; callers then use the
// node's own value.
IXMLElementCoquille* TXJEditCore::Cell() const { return dynamic_cast<IXMLElementCoquille*>(FXMLNode.get()); }

void TXJEditCore::AttachCell(IXMLElementCoquille& Cell)
{
    // The lambda captures this; DetachCell in Set_XMLNode and in the destructor removes it again.
    Cell.Set_OnChange([this](plat::TXMLNode*) { XMLChanged(); });
}

void TXJEditCore::DetachCell(IXMLElementCoquille& Cell)
{
    Cell.Set_OnChange(nullptr);
    Cell.Set_OnPEBCChange(nullptr);
}

void TXJEditCore::Set_XMLNode(std::shared_ptr<plat::TXMLNode> Value)
{
    // The old cell is detached first so it stops calling back. The companion is looked up again
    // only when LinkType is not ltNone. A null value leaves the field unbound and nothing is
    // loaded.
    if (auto* c = Cell()) DetachCell(*c);
    // The companion's handlers belong to whichever field is bound to it: they are left alone.
    FXMLNodeCompanion = nullptr;
    FXMLNode = std::move(Value);
    if (!FXMLNode) return;
    if (auto* c = Cell()) AttachCell(*c);
    if (LinkType != ltNone) FXMLNodeCompanion = FindCompanion(FXMLNode);
    XMLLoad();
}

bool TXJEditCore::XMLLoad()
{
    // A load that is already running is not started again. DoChange runs under the loading flag,
    // so it does not autosave.
    if (m_bIsLoading) return false;
    TFlagOn loading(m_bIsLoading);
    const bool r = XMLResync();
    if (FXMLNode) DoChange();
    return r;
}

bool TXJEditCore::XMLResync()
{
    if (!FXMLNode) return false;
    // An empty element first gets the default through Init, and XMLSave writes it. Any echo from
    // the cell meets m_bIsSaving and is ignored, so the read below finds a value.
    if (IsEmptyElement(*FXMLNode)) {
        Init();
        XMLSave();
    }
    TFlagOn resync(m_bIsResync);
    if (auto* c = Cell())
        ResyncCell(*c);
    else
        FView.SetViewText(FXMLNode->NodeValue().ToString(UserFormatSettings));
    return true;
}

void TXJEditCore::ResyncCell(IXMLElementCoquille& Cell)
{
    // A not-used field shows no text, whatever the cell holds.
    FView.SetViewText(m_ControlOption == coNotUsed ? std::string() : Cell.ValueAsString(std::string()));
}

bool TXJEditCore::XMLSave()
{
    if (!FXMLNode) return false;
    // While re-reading, the write must not come back to this field through the cell's handlers.
    IXMLElementCoquille* cell = m_bIsResync ? Cell() : nullptr;
    // The destructor puts both handlers back even when SaveToNode raises.
    struct Aside {
        IXMLElementCoquille* cell;
        TXMLNotifyEvent change, pebc;
        explicit Aside(IXMLElementCoquille* c) : cell(c)
        {
            if (!cell) return;
            change = cell->Get_OnChange();
            pebc = cell->Get_OnPEBCChange();
            cell->Set_OnChange(nullptr);
            cell->Set_OnPEBCChange(nullptr);
        }
        ~Aside()
        {
            if (!cell) return;
            cell->Set_OnChange(change);
            cell->Set_OnPEBCChange(pebc);
        }
    } aside(cell);
    TFlagOn saving(m_bIsSaving);
    return SaveToNode();
}

bool TXJEditCore::SaveToNode()
{
    // Writes the view's text only, with no number, and never as a load.
    return XMLSaveValue(LinkType, FXMLNode, FXMLNodeCompanion, true, FView.ViewText(), false, 0, false);
}

void TXJEditCore::XMLChanged()
{
    // Ignores the field's own writes. The m_bIsXMLChanged flag tells the number core to take
    // values without clamping them.
    if (m_bIsSaving) return;
    TFlagOn changed(m_bIsXMLChanged);
    XMLResync();
    UpdateVisual();
}

void TXJEditCore::Init() { FView.SetViewText(DefaultValue); }

void TXJEditCore::AssignText(const std::string& S)
{
    FView.SetViewText(S);
    RefreshRequiredMark();
}

void TXJEditCore::DoChange()
{
    RefreshRequiredMark();
    // While UpdateVisual rewrites the text, a change only refreshes the required mark: it neither
    // saves nor runs the handlers.
    if (m_bChangingState) return;
    if (FAutoSave && !m_bIsLoading && !m_bIsResync) XMLSave();
    RunChange();
}

void TXJEditCore::RunChange()
{
    if (OnChange) OnChange();
    AnnounceMeasure();
    // Runs in this order: the field's own OnChange, then the measure notice, then the hub's
    // listeners.
    KALControlParameters().HandleEvents(Sender, FApplicationEvents);
}

void TXJEditCore::AnnounceMeasure()
{
    // Announces only when a measure image is set and the event set asks for aeMeasureDataChanged.
    if (MeasureImage && FApplicationEvents.Contains(aeMeasureDataChanged))
        KALControlParameters().HandleMesureDataChange(Sender, {MeasureImage});
}

void TXJEditCore::SetAssociate(TXJLabelCore* Value)
{
    FAssociate = Value;
    // The new label takes over the field's current option set at once.
    if (FAssociate) FAssociate->Set_ControlOptions(FControlOptions);
}

void TXJEditCore::SetRequired(bool Value)
{
    FRequired = Value;
    if (!FAssociate) return;
    // True goes through DoChange, which refreshes the mark and may also save and fire events;
    // False only resets the label's font colour.
    if (Value)
        DoChange();
    else
        FAssociate->SetFontColor(clWindowText);
}

void TXJEditCore::ControlOptionsChanged()
{
    if (FAssociate) FAssociate->Set_ControlOptions(FControlOptions);
}

void TXJEditCore::RefreshRequiredMark()
{
    if (!FAssociate || !FRequired) return;
    // Comparing the colour makes the label required exactly when the text is empty.
    const TColor color = FView.ViewText().empty() ? FSignalRequiredColor : clWindowText;
    FAssociate->Set_Required(color == FSignalRequiredColor);
}

void TXJEditCore::UpdateVisual()
{
    const TXJControlOption o = EffectiveOption();
    // An unchanged option is skipped, except coFreezed, which is always applied again.
    if (o == m_ControlOption && o != coFreezed) return;
    m_ControlOption = o;
    if (FAssociate) FAssociate->Set_ControlOptionByAssociate(o);
    RefreshRequiredMark();
    const TXJControlLook look = GetFamilyLook(lfTextEdit, o);
    if (look.Applies) FView.ApplyEditLook(look, InitialStyles);
    AnnounceMeasure();
    // The text rewrite below runs with changes muted, so it does not save back or fire events.
    TFlagOn guard(m_bChangingState);
    if (o == coNotUsed)
        FView.SetViewText(std::string());
    else
        XMLResync();
}

// ---- TXJEditNumberCore ----------------------------------------------------------------------------------

TXJEditNumberCore::TXJEditNumberCore(IXJEditView& View) : TXJEditCore(View)
{
    // By default asks through a confirmation dialog and is true only for Yes; the field may
    // replace this function.
    AskQuestion = [](const std::string& Question) {
        return FrameMessageDlg(Question, plat::mtConfirmation, {plat::mbYes, plat::mbNo}, 0) == plat::mrYes;
    };
}

void TXJEditNumberCore::SetAssociateUnit(TXJLabelCore* Value)
{
    FAssociateUnit = Value;
    if (FAssociateUnit) {
        FAssociateUnit->Set_ControlOptions(FControlOptions);
        // The caption follows the unit currently shown.
        FAssociateUnit->SetCaption(FModel.DisplaySIUnit ? UnitSI : UnitIP);
    }
}

void TXJEditNumberCore::ControlOptionsChanged()
{
    TXJEditCore::ControlOptionsChanged();
    if (FAssociateUnit) FAssociateUnit->Set_ControlOptions(FControlOptions);
}

void TXJEditNumberCore::AttachCell(IXMLElementCoquille& Cell)
{
    auto handler = [this](plat::TXMLNode*) { XMLChanged(); };
    // In PEBC mode the field listens to the cell's PEBC value; otherwise it listens to the plain
    // value. The cell's bounds, when present, become the field's bounds.
    if (FModePEBC)
        Cell.Set_OnPEBCChange(handler);
    else
        Cell.Set_OnChange(handler);
    if (Cell.HasMin()) SetMinValue(Cell.Get_Min());
    if (Cell.HasMax()) SetMaxValue(Cell.Get_Max());
}

// The base clears both handlers, whichever one the mode set.
void TXJEditNumberCore::DetachCell(IXMLElementCoquille& Cell) { TXJEditCore::DetachCell(Cell); }

double TXJEditNumberCore::Value()
{
    // Outside number edition the value is 0. With an IP display the text is taken as it reads.
    // With an SI display that was typed into, it is converted. With an SI display that was not
    // typed into, the converted text is returned without clamping, storing, or clearing bModified.
    if (FState != ensNumberEdition) {
        FValue = 0;
    } else {
        const double t = FModel.ReadText(FView.ViewText());
        if (!FModel.DisplaySIUnit)
            FValue = t;
        else if (bModifiedWhileInSI)
            FValue = FModel.FromDisplay(t);
        else
            return FModel.FromDisplay(t);   // shown in metric, not typed into: the text as it reads
    }
    FValue = FModel.RoundCurrent(FModel.Clamp(FValue));
    bModified = false;
    return FValue;
}

void TXJEditNumberCore::SetValue(double V)
{
    const double stored = FModel.FromDisplay(V);
    // V is in the display unit. A value that comes from the cell is kept as stored; any other
    // value is clamped. During a load or a resync it is shown without counting as a change.
    FValue = m_bIsXMLChanged ? stored : FModel.Clamp(stored);
    DisplayValue(!(m_bIsLoading || m_bIsResync), V);
}

double TXJEditNumberCore::IPValue()
{
    // A pending edit is parsed first; the result is rounded to DecimalsIP.
    if (bModified) Value();
    return FModel.RoundTo(FValue, FModel.DecimalsIP);
}

void TXJEditNumberCore::SetIPValue(double V)
{
    // An equal value does nothing, so nothing is shown or saved again. Otherwise the view's
    // modified mark is cleared before the new text goes in.
    if (V == FValue) return;
    FValue = m_bIsXMLChanged ? V : FModel.Clamp(V);
    FView.SetViewModified(false);
    DisplayValue(true, FModel.ToDisplay(FValue));
    if (FAutoSave && !m_bIsLoading && !m_bIsResync) XMLSave();
}

void TXJEditNumberCore::SetIPValue2(double V)
{
    // Under the loading flag the autosave below is skipped.
    TFlagOn loading(m_bIsLoading);
    SetIPValue(V);
}

void TXJEditNumberCore::SetMinValue(double X)
{
    FModel.SetMinValue(X);
    // Example: with the minimum raised to 5 and a value of 3, the value becomes 5, and the text is
    // redrawn when the field shows a number.
    if (FValue < X) {
        FValue = X;
        if (FState == ensNumberEdition) ReformatText(true);
    }
}

void TXJEditNumberCore::SetMaxValue(double X)
{
    FModel.SetMaxValue(X);
    if (FValue > X) {
        FValue = X;
        if (FState == ensNumberEdition) ReformatText(true);
    }
}

void TXJEditNumberCore::DisplayValue(bool Modified, double V)
{
    // A display that is not a modification mutes DoChange for the length of the text write.
    std::optional<TFlagOn> guard;
    if (!Modified) guard.emplace(m_bChangingState);
    V = FModel.RoundCurrent(V);
    std::string text;
    switch (FState) {
    case ensNumberEdition: text = FModel.FormatNumber(V); break;
    case ensWillBeCalculateLater:
        // A "calculate later" field shows its number only when a project is open and the first
        // variant's simulation succeeded; otherwise it shows the state's text.
        text = KALControlParameters().Get_XMLProjet() && KALControlParameters().FirstVariantSimOk()
            ? FModel.FormatNumber(V)
            : TXJNumberFieldModel::StateText(FState);
        break;
    default: text = TXJNumberFieldModel::StateText(FState); break;
    }
    FView.SetViewText(text);
    RefreshRequiredMark();
}

void TXJEditNumberCore::ReformatText(bool Modified)
{
    if (FState != ensNumberEdition) return;
    // Text that is present is re-read, clamped and redrawn. Empty text gets max(MinValue, 0): a
    // minimum of -10 gives 0, and a minimum of 5 gives 5.
    if (!FView.ViewText().empty()) {
        DisplayValue(Modified, FModel.ToDisplay(FModel.Clamp(IPValue())));
        return;
    }
    const double v = std::max(FModel.MinValue(), 0.0);
    DisplayValue(true, v);
    SetIPValue(v);
}

void TXJEditNumberCore::Init()
{
    // With ShowModified, the default goes through SetDefModifiedValue, which keeps a value the
    // user typed.
    if (ShowModified)
        SetDefModifiedValue(DefaultValue);
    else
        SetIPValue(DefaultValue);
    ReformatText(true);
}

void TXJEditNumberCore::ResyncCell(IXMLElementCoquille& Cell)
{
    // A field saved as text parses the cell's text. The PEBC mode reads the second value, and the
    // plain mode reads the number, with 0 when there is none.
    if (SaveAsText) {
        SetIPValue(TolerantStrToFloat(Cell.Get_Value(), FModel.FormatSettings()));
    } else if (FModePEBC) {
        const double v = Cell.Get_PEBCValueDouble();
        if (IPValue() != v) SetIPValue(v);
    } else {
        const double v = Cell.ValueAsDouble(0);
        if (IPValue() != v) SetIPValue(v);
    }
    // A field that never showed its number (the cell holds what the field held) shows it now.
    if (FState == ensNumberEdition && FView.ViewText().empty()) DisplayValue(false, FModel.ToDisplay(FValue));
    // The default value and the modified flag come from the cell. m_bReloaded makes the next
    // UpdateVisual apply the look even when the option is unchanged.
    FDefModifiedValue = Cell.Get_DefaultValueDouble();
    FDefModified = Cell.Get_Modified();
    m_bReloaded = true;
    UpdateVisual();
}

bool TXJEditNumberCore::SaveToNode()
{
    if (SaveAsText) return TXJEditCore::SaveToNode();
    // With ShowModified, the cell's modified flag is written before the value.
    if (ShowModified)
        if (auto* c = Cell()) c->Set_Modified(FDefModified);
    const double v = IPValue();
    // IsLoading is passed through, so a write during a load does not mark the property as changed.
    return FModePEBC
        ? XMLSaveModeValue(LinkType, FXMLNode, FXMLNodeCompanion, false, std::string(), true, v, m_bIsLoading)
        : XMLSaveValue(LinkType, FXMLNode, FXMLNodeCompanion, false, std::string(), true, v, m_bIsLoading);
}

void TXJEditNumberCore::DoChange()
{
    RefreshRequiredMark();
    // Changes are ignored while the view is loading or while DoExit is reformatting.
    if (FView.ViewLoading() || bInExit) return;
    TXJEditCore::DoChange();
}

void TXJEditNumberCore::SetSignalRequiredColor(TColor Value)
{
    FSignalRequiredColor = Value;
    RefreshRequiredMark();
}

void TXJEditNumberCore::RefreshRequiredMark()
{
    if (!FAssociate || !FRequired) return;
    // The value counts as missing when the text is empty or equals SignalRequiredOnValue. Calling
    // Value() may overwrite FValue and clears bModified.
    const bool missing = FView.ViewText().empty() || Value() == SignalRequiredOnValue;
    const TColor color = missing ? FSignalRequiredColor : clWindowText;
    FAssociate->Set_Required(color == FSignalRequiredColor);
    FAssociate->SetFontColor(color);
}

TXJControlLook TXJEditNumberCore::NumberLook(TXJControlOption Option) const
{
    TXJControlLook look = GetFamilyLook(lfTextEdit, Option);
    int style = -1;
    switch (Option) {
    // Example: coNormal with ShowModified and an untouched default uses style 4, a modified
    // default uses 5, and a field without ShowModified uses 3. coNotUsed uses 1, and the three
    // computed options use 2. Any other option keeps the family look.
    case coNormal: style = ShowModified ? (FDefModified ? 5 : 4) : 3; break;
    case coNotUsed: style = 1; break;
    case coPrescribed:
    case coToBeCompute:
    case coComputed: style = 2; break;
    default: break;
    }
    if (style >= 0) {
        const TXJCtrlStyle& s = KALControlParameters().CtrlStyles(style);
        look.Back = lkSet;
        look.BackColor = s.GetBackColor(look.BackColor);
        // The font colour starts from the family's colour, or clWindowText, and the style replaces
        // it only when it assigns one.
        TColor font = look.Font == lkSet ? look.FontColor : clWindowText;
        TFontStyles styles;
        s.UpdateFontStyle(font, styles);
        look.Font = lkSet;
        look.FontColor = font;
        look.PlainStyles = true;
    }
    return look;
}

void TXJEditNumberCore::UpdateVisual()
{
    const TXJControlOption o = EffectiveOption();
    // A frozen field picks its display state from the option beneath the freeze, so it keeps
    // showing its number, "not used" or "calculate later".
    const TXJControlOption beneath = o == coFreezed ? EffectiveOptionExcept({coFreezed}) : o;
    // After a reload with ShowModified, the look is applied again so the modified style follows
    // the cell.
    if (o == m_ControlOption && o != coFreezed && !(ShowModified && m_bReloaded)) return;
    m_bReloaded = false;
    m_ControlOption = o;
    RefreshRequiredMark();
    if (FAssociate) FAssociate->Set_ControlOptionByAssociate(o);
    if (FAssociateUnit) FAssociateUnit->Set_ControlOptionByAssociate(o);
    const TXJControlLook look = NumberLook(o);
    if (look.Applies) FView.ApplyEditLook(look, InitialStyles);
    AnnounceMeasure();
    // Other options leave the display state as it is.
    switch (beneath) {
    case coNormal:
    case coPrescribed:
    case coComputed: SetState(ensNumberEdition); break;
    case coNotUsed: SetState(ensNotUsed); break;
    case coToBeCompute: SetState(ensWillBeCalculateLater); break;
    default: break;
    }
}

void TXJEditNumberCore::SetState(TXJEditNumberState S)
{
    if (S == FState) return;
    FState = S;
    // Entering number edition first fixes the stored value from the text; then the state is shown
    // without counting as a change.
    if (S == ensNumberEdition) ReformatText(false);
    DisplayValue(false, FModel.ToDisplay(FValue));
}

void TXJEditNumberCore::SetDisplaySIUnit(bool B)
{
    bool allow = true;
    // OnUnitChanging may veto by setting allow to false. After the switch, Value reads the text as
    // converted but does not store it until the user types.
    if (OnUnitChanging) OnUnitChanging(allow);
    if (!allow) return;
    TFlagOn changing(bChangingUnit);
    FModel.DisplaySIUnit = B;
    bModifiedWhileInSI = false;
    DisplayValue(true, FModel.ToDisplay(FValue));
    if (FAssociateUnit) FAssociateUnit->SetCaption(B ? UnitSI : UnitIP);
}

void TXJEditNumberCore::SetModePEBC(bool B)
{
    if (B == FModePEBC) return;
    FModePEBC = B;
    // Re-attaching moves the handler between OnChange and OnPEBCChange to match the new mode.
    if (auto* c = Cell()) {
        DetachCell(*c);
        AttachCell(*c);
    }
    XMLResync();
}

double TXJEditNumberCore::DefModifiedValue() const
{
    // The cell's default wins over the remembered one.
    if (auto* c = Cell()) return c->Get_DefaultValueDouble();
    return FDefModifiedValue;
}

void TXJEditNumberCore::SetDefModifiedValue(double X)
{
    FDefModifiedValue = X;
    // A value the user typed is kept. Otherwise the default replaces it, and the reset option
    // forces UpdateVisual to apply the look again.
    if (IsUserValue()) return;
    SetIPValue(X);
    m_ControlOption = coUndefined;
    UpdateVisual();
}

bool TXJEditNumberCore::KeyPress(std::string& Key, int Caret, int SelLength)
{
    // A rejected key beeps and is dropped.
    if (!FModel.AcceptKey(Key, FView.ViewReadOnly()) || !FModel.AcceptKeyAt(Key, FView.ViewText(), Caret, SelLength)) {
        FView.Beep();
        return false;
    }
    // The key replaces a special text: the field shows its number, all of it selected.
    if (FState != ensNumberEdition) {
        SetState(ensNumberEdition);
        FView.SelectAll();
    }
    // Remembers whether the typing was done in SI, which decides how Value reads the text.
    bModifiedWhileInSI = FModel.DisplaySIUnit;
    bModified = true;
    if (ShowModified) {
        FDefModified = true;
        m_ControlOption = coUndefined;
        UpdateVisual();
    }
    return true;
}

void TXJEditNumberCore::KeyDown(TXJKey Key, bool Shift, bool Ctrl, bool Alt)
{
    // Delete only marks the text for parsing again.
    if (Key == kDelete) {
        bModified = true;
        return;
    }
    // F2 without modifiers works only on a ShowModified field whose default was changed, and only
    // after the user confirms.
    if (Key != kF2 || Shift || Ctrl || Alt || !ShowModified || !FDefModified) return;
    if (!AskQuestion || !AskQuestion(GetLocalizer().GetRessString(&STRMsgConf_ReinitialiserValeurDefaut))) return;
    FDefModified = false;
    const double def = DefModifiedValue();
    // SetIPValue ignores an equal value. Example: with a value of 3 and a default of 3, the field
    // is set to 4 and then back to 3, so the default is shown and saved.
    if (def == FValue) SetIPValue(def + 1);
    SetIPValue(def);
    m_ControlOption = coUndefined;
    m_bReloaded = true;
    UpdateVisual();
}

void TXJEditNumberCore::DoExit()
{
    // bInExit mutes DoChange while the text is reformatted. Reformatting happens only when the
    // view was modified.
    TFlagOn leaving(bInExit);
    if (FView.ViewModified()) {
        ReformatText(true);
        FView.SetViewModified(false);
    }
    if (OnExit) OnExit();
}
