/*
 * Works out which display option a control shows and turns that option into looks for text edits,
 * labels, panels, actions, images and tab sheets. TXJOptionControl keeps its own option flags, the
 * option passed down by its ancestors and a link to a project-kind rule; it merges the three
 * through ResolveControlOption and calls UpdateVisual when any of them changes.
 * TXJKALControlParameters holds the style table, the application-event listeners and a nesting
 * counter for data display. It also reads the project's first variant to pick a simulation engine.
 * One process-wide instance of it is created lazily. XMLSaveValue and XMLSaveModeValue write an
 * edited value into a cell or a plain text node, then may copy it to a companion node depending on
 * the building kind.
 */
#include "XJ.EE.Ctrl.Base.h"

#include <algorithm>

#include "Plat.Debug.h"
#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
#include "Plat.XmlBinding.h"
#include "XJ.EE.Ctrl.Rules.h"
#include "XJ.EE.XML.Interfaces.h"

// ---- Resolution and looks -------------------------------------------------------------------------------

TXJControlOption ResolveControlOptionExcept(TXJControlOptions Options, TXJControlOption ByAncestors,
                                            TXJControlOption RuleValue, TXJControlOptions Except)
{
    // The order is the priority. The first option found in any of the three sources wins. For
    // example, Options={coFreezed} and RuleValue=coHidden give coHidden, because coHidden comes
    // before coFreezed. coInexistant is not in the list, so it can never be the result.
    static constexpr TXJControlOption Priority[] = {coDeleted,    coHidden,   coNotUsed,    coFreezed,
                                                    coPrescribed, coComputed, coToBeCompute};
    for (TXJControlOption o : Priority) {
        // Except drops an option from all three sources at once. With Except={coHidden}, the
        // example above gives coFreezed instead.
        if (Except.Contains(o)) continue;
        if (Options.Contains(o) || ByAncestors == o || RuleValue == o) return o;
    }
    // This also covers ByAncestors and RuleValue being coUndefined, which RuleValue returns when
    // no rule is linked.
    return coNormal;
}

TXJControlOption ResolveControlOption(TXJControlOptions Options, TXJControlOption ByAncestors,
                                      TXJControlOption RuleValue)
{
    return ResolveControlOptionExcept(Options, ByAncestors, RuleValue, {});
}

bool SetControlOptionFlag(TXJControlOptions& Options, TXJControlOption Option, bool Include)
{
    // Reports false and leaves the set alone when it already matches, so SetFlag can skip
    // UpdateVisual.
    if (Options.Contains(Option) == Include) return false;
    if (Include)
        Options.Include(Option);
    else
        Options.Exclude(Option);
    return true;
}

bool GetControlOptionLook(TXJControlOption Option, bool& Enabled, bool& ReadOnly, bool& Visible, TColor& BackColor,
                          TColor& FontColor, TFontStyles& FontStyles)
{
    // By default the control is enabled, read-only and visible with window colours; only coNormal
    // clears read-only.
    bool e = true, r = true, v = true;
    TColor back = clWindow, font = clWindowText;
    switch (Option) {
    case coNormal: r = false; break;
    case coFreezed: font = clInactiveCaption; break;
    case coNotUsed:
        e = false;
        back = clBtnFace;
        break;
    case coPrescribed:
    case coComputed: font = clHotLight; break;
    case coInexistant:
    case coHidden: v = false; break;
    // Options with no look here (coDeleted, coToBeCompute, coUndefined) return false and leave
    // every output unchanged.
    default: return false;
    }
    Enabled = e;
    ReadOnly = r;
    Visible = v;
    BackColor = back;
    FontColor = font;
    // Font styles are always cleared, whatever the option.
    FontStyles = {};
    return true;
}

namespace {

TXJControlLook Hidden()
{
    TXJControlLook l;
    l.Applies = true;
    l.Visible = false;
    return l;
}

TXJControlLook Shown(bool enabled, bool readOnly)
{
    TXJControlLook l;
    l.Applies = true;
    l.Enabled = enabled;
    l.ReadOnly = readOnly;
    return l;
}

void SetBack(TXJControlLook& l, TXJLookChange k, TColor c = clWindow)
{
    l.Back = k;
    l.BackColor = c;
}
void SetFont(TXJControlLook& l, TXJLookChange k, TColor c = clWindowText)
{
    l.Font = k;
    l.FontColor = c;
}

// Here coToBeCompute looks like a computed field. LabelLook and PanelLook send it to their default
// branch instead, which returns a default-constructed look.
TXJControlLook TextEditLook(TXJControlOption o)
{
    TXJControlLook l;
    switch (o) {
    case coNormal:
        l = Shown(true, false);
        SetBack(l, lkSet, clWindow);
        SetFont(l, lkInitial);
        l.Border = lkInitial;
        return l;
    case coFreezed:
        l = Shown(true, true);
        SetBack(l, lkSet, clWindow);
        SetFont(l, lkSet, clInactiveCaption);
        l.Border = lkSet;
        return l;
    case coNotUsed:
        l = Shown(false, true);
        SetBack(l, lkSet, clBtnFace);
        SetFont(l, lkSet, clWindowText);
        l.Border = lkSet;
        return l;
    case coPrescribed:
    case coToBeCompute:
    case coComputed:
        l = Shown(true, true);
        SetBack(l, lkSet, clWindow);
        SetFont(l, lkSet, clHotLight);
        l.Border = lkSet;
        return l;
    case coInexistant:
    case coDeleted:
    case coHidden: return Hidden();
    default: return l;
    }
}

TXJControlLook LabelLook(TXJControlOption o, bool required)
{
    TXJControlLook l;
    switch (o) {
    case coNormal:
        l = Shown(true, false);
        // A required label in the normal state is drawn red with PlainStyles off; otherwise the
        // font keeps its initial setting.
        if (required) {
            SetFont(l, lkSet, clRed);
            l.PlainStyles = false;
        } else
            SetFont(l, lkInitial);
        return l;
    case coFreezed:
        l = Shown(true, false);
        SetFont(l, lkSet, clInactiveCaption);
        return l;
    case coNotUsed:
        l = Shown(false, false);
        SetFont(l, lkSet, clWindowText);
        return l;
    case coPrescribed:
    case coComputed:
        l = Shown(true, false);
        SetFont(l, lkSet, clHotLight);
        return l;
    case coInexistant:
    case coDeleted:
    case coHidden: return Hidden();
    default: return l;
    }
}

TXJControlLook PanelLook(TXJControlOption o)
{
    TXJControlLook l;
    switch (o) {
    case coNormal:
        l = Shown(true, false);
        SetBack(l, lkInitial);
        SetFont(l, lkInitial);
        return l;
    case coFreezed:
        l = Shown(true, false);
        SetFont(l, lkSet, clInactiveCaption);
        return l;
    case coNotUsed:
        l = Shown(false, false);
        SetBack(l, lkSet, clBtnFace);
        SetFont(l, lkSet, clWindowText);
        return l;
    case coPrescribed:
    case coComputed:
        l = Shown(true, false);
        SetBack(l, lkSet, clWindow);
        SetFont(l, lkSet, clHotLight);
        return l;
    // There is no coDeleted case, so a deleted panel gets the default-constructed look rather than
    // Hidden().
    case coInexistant:
    case coHidden: return Hidden();
    default: return l;
    }
}

}   // namespace

TXJControlLook GetFamilyLook(TXJLookFamily Family, TXJControlOption Option, bool Required)
{
    switch (Family) {
    case lfTextEdit: return TextEditLook(Option);
    case lfLabel: return LabelLook(Option, Required);
    case lfPanel: return PanelLook(Option);
    }
    // A family outside the three cases gives a default-constructed look.
    return {};
}

TXJActionLook GetActionOptionLook(TXJControlOption Option)
{
    TXJActionLook l;
    switch (Option) {
    // Hidden actions also stop others from changing their enabled state; Enabled itself keeps its
    // default.
    case coInexistant:
    case coHidden:
        l.Visible = false;
        l.ChangeEnabled = false;
        return l;
    case coNormal: return l;
    case coFreezed:
    case coNotUsed:
    case coPrescribed:
    case coComputed: l.Enabled = false; return l;
    // coDeleted, coToBeCompute and coUndefined throw instead of falling back to a look.
    default: throw plat::Exception("ControlOption non supporté pour une action !!");
    }
}

bool GetImageOptionVisible(TXJControlOption Option)
{
    switch (Option) {
    case coInexistant:
    case coHidden:
    // A frozen image is hidden, while a not-used one stays visible.
    case coFreezed: return false;
    case coNormal:
    case coNotUsed:
    case coPrescribed:
    case coComputed: return true;
    default: throw plat::Exception("ControlOption non supporté pour une image !!");
    }
}

TXJTabSheetLook GetTabSheetOptionLook(TXJControlOption Option)
{
    TXJTabSheetLook l;
    switch (Option) {
    case coInexistant:
    case coHidden: l.TabVisible = false; return l;
    case coNotUsed:
    case coPrescribed:
    case coComputed: l.Enabled = false; return l;
    default: return l;
    }
}

// ---- TXJOptionControl -----------------------------------------------------------------------------------

TXJOptionControl::~TXJOptionControl()
{
    // Detaches from the rule so it cannot call back into a destroyed control. Errors are swallowed
    // because a destructor must not throw.
    if (FProjectKindRule) {
        try {
            FProjectKindRule->RemoveDependant(this);
        } catch (...) {   // a rule that lost track of us: nothing to undo
        }
    }
}

void TXJOptionControl::Set_ControlOptionByAncestors(TXJControlOption Value)
{
    if (Value == FControlOptionByAncestors) return;
    FControlOptionByAncestors = Value;
    UpdateVisual();
}

void TXJOptionControl::Set_ControlOptions(TXJControlOptions Value)
{
    // RefreshOnSameOptions lets a subclass force the change handling even when the value is equal.
    if (Value == FControlOptions && !RefreshOnSameOptions()) return;
    FControlOptions = Value;
    ControlOptionsChanged();
    if (RefreshOnOptionsChange()) UpdateVisual();
}

void TXJOptionControl::SetFlag(TXJControlOption Option, bool Value)
{
    if (SetControlOptionFlag(FControlOptions, Option, Value)) UpdateVisual();
}

void TXJOptionControl::Set_ProjectRule(TXJProjectKindRule* Value)
{
    if (Value == FProjectKindRule) return;
    // The control leaves the old rule's dependants before joining the new one, so only one rule
    // ever tracks it.
    if (FProjectKindRule) FProjectKindRule->RemoveDependant(this);
    FProjectKindRule = Value;
    if (FProjectKindRule) FProjectKindRule->AddDependant(this);
}

void TXJOptionControl::SetContainerLock(bool ReadOnly)
{
    // Freezes only a control that is not already frozen, and records that the lock did it.
    // Unlocking then unfreezes only what the lock froze; a control frozen by its own option stays
    // frozen.
    if (ReadOnly) {
        if (!Get_ControlOptionFreezed()) {
            FFrozenByLock = true;
            Set_ControlOptionFreezed(true);
        }
    } else if (FFrozenByLock) {
        FFrozenByLock = false;
        Set_ControlOptionFreezed(false);
    }
}

void TXJOptionControl::RuleDestroyed(TXJProjectKindRule* Rule)
{
    // Clears the link so neither the destructor nor Set_ProjectRule calls into a rule that is
    // gone.
    if (Rule == FProjectKindRule) FProjectKindRule = nullptr;
}

TXJControlOption TXJOptionControl::RuleValue() const
{
    return FProjectKindRule ? FProjectKindRule->CurrentValue() : coUndefined;
}

TXJControlOption TXJOptionControl::EffectiveOption() const
{
    return ResolveControlOption(FControlOptions, FControlOptionByAncestors, RuleValue());
}

TXJControlOption TXJOptionControl::EffectiveOptionExcept(TXJControlOptions Except) const
{
    return ResolveControlOptionExcept(FControlOptions, FControlOptionByAncestors, RuleValue(), Except);
}

// ---- TXJCtrlStyle ---------------------------------------------------------------------------------------

void TXJCtrlStyle::SetBackColor(TColor Value)
{
    FBackColor = Value;
    FAssignedValues.Include(avBackColor);
}

void TXJCtrlStyle::SetFontColor(TColor Value)
{
    FFontColor = Value;
    FAssignedValues.Include(avFontColor);
}

void TXJCtrlStyle::SetStyle(TFontStyle Style, TAssignedValue Assigned, bool Value)
{
    if (Value)
        FFontStyles.Include(Style);
    else
        FFontStyles.Exclude(Style);
    FAssignedValues.Include(Assigned);
}

TColor TXJCtrlStyle::GetBackColor(TColor DefColor) const
{
    return FAssignedValues.Contains(avBackColor) ? FBackColor : DefColor;
}

void TXJCtrlStyle::UpdateBackColor(TColor& Col) const
{
    if (FAssignedValues.Contains(avBackColor)) Col = FBackColor;
}

// Each style is overridden only when its assigned flag is set; unassigned styles keep the caller's
// value. Example: avFontStyleBold is assigned and FFontStyles lacks fsBold, so bold is removed
// from FontStyles.
void TXJCtrlStyle::UpdateFontStyle(TColor& FontColor, TFontStyles& FontStyles) const
{
    if (FAssignedValues.Contains(avFontColor)) FontColor = FFontColor;
    const std::pair<TAssignedValue, TFontStyle> flags[] = {
        {avFontStyleBold, fsBold}, {avFontStyleItalic, fsItalic}, {avFontStyleUnderline, fsUnderline}};
    for (auto [assigned, style] : flags) {
        if (!FAssignedValues.Contains(assigned)) continue;
        if (FFontStyles.Contains(style))
            FontStyles.Include(style);
        else
            FontStyles.Exclude(style);
    }
}

// ---- TXJKALControlParameters ----------------------------------------------------------------------------

TXJKALControlParameters::TXJKALControlParameters()
{
    // There is one entry per style index. Every style gets both colours assigned, so GetBackColor
    // and UpdateFontStyle always apply these colours until they are changed.
    static constexpr TColor backs[StyleCount] = {clWindow, clBtnFace, clWindow, clWindow, clWindow, clWindow};
    static constexpr TColor fonts[StyleCount] = {clWindowText, clInactiveCaption, clHotLight,
                                                 clWindowText, clGreen,           clOrange};
    for (int i = 0; i < StyleCount; ++i) {
        FCtrlStyles[i].SetBackColor(backs[i]);
        FCtrlStyles[i].SetFontColor(fonts[i]);
    }
}

void TXJKALControlParameters::Set_DisplayingData(bool Value)
{
    // Works as a nesting counter: each true must be matched by a false, and a false at zero
    // throws.
    if (Value) {
        ++FDisplayingData;
        return;
    }
    if (FDisplayingData <= 0) throw plat::Exception("ERREUR : DisplayingData à Zero !!!");
    --FDisplayingData;
}

namespace {

std::shared_ptr<plat::TXMLNode> FirstVariant(const IXMLVocationContainerPtr& root)
{
    // Returns null when there is no project, no list or an empty list; callers treat that as "no
    // variant".
    if (!root) return nullptr;
    const auto list = root->Get_VocationItem();
    if (!list || list->Count() == 0) return nullptr;
    return list->Nodes(0);
}

// A boolean child of a variant as the binding stores it: "1" or "0" (a number above 0 counts as true).
bool ChildFlag(const plat::TXMLNode& node, std::string_view name)
{
    const auto ref = node.FindChildRef(name);
    if (!ref) return false;
    // StrToIntDef falls back to 0, so missing or unreadable text counts as false.
    return plat::StrToIntDef(plat::Trim(ref.Text()), 0) > 0;
}

int ChildInt(const plat::TXMLNode& node, std::string_view name)
{
    const auto ref = node.FindChildRef(name);
    return ref ? plat::StrToIntDef(plat::Trim(ref.Text()), 0) : 0;
}

}   // namespace

TXJSimEngine TXJKALControlParameters::SimEngine() const
{
    const auto v = FirstVariant(FXMLProjet);
    // Without a variant the engine is manual.
    if (!v) return seManual;
    // The variant's engine, read as the building variant decides it.
    const bool wizard = ChildFlag(*v, "EEWizard");
    bool isNew = false;
    if (const auto etude = v->FindChildNode("Etude"))
        if (const auto cell = etude->FindChildNode("New")) isNew = ChildFlag(*cell, "Value");
    // The checks run in order and the first match wins. EEWizard=1 with Etude/New/Value=1 gives
    // seWizard. EEWizard=1 with New=0, EE4=0 and a different Index gives seManual. EEWizard=0,
    // EE4=0 and NoSim=0 give seKAL.
    if (wizard && isNew) return seWizard;
    if (ChildFlag(*v, "EE4")) return seEE4;
    if (ChildInt(*v, "Index") == 886) return seIIE;
    if (wizard) return seManual;
    return ChildInt(*v, "NoSim") > 0 ? seManual : seKAL;
}

bool TXJKALControlParameters::FirstVariantSimOk() const
{
    const auto v = FirstVariant(FXMLProjet);
    return v && ChildFlag(*v, "SimOk");
}

const TXJCtrlStyle& TXJKALControlParameters::CtrlStyles(int Index) const
{
    // Both overloads go through this range check; the non-const one delegates here.
    if (Index < 0 || Index >= StyleCount)
        throw plat::ERangeError("Index de style hors limites : " + plat::IntToStr(Index));
    return FCtrlStyles[static_cast<std::size_t>(Index)];
}

TXJCtrlStyle& TXJKALControlParameters::CtrlStyles(int Index)
{
    return const_cast<TXJCtrlStyle&>(static_cast<const TXJKALControlParameters&>(*this).CtrlStyles(Index));
}

void TXJKALControlParameters::HandleEvents(TXJSender Sender, TXJApplicationEvents AppEvents)
{
    // The single handler runs before the registered list.
    if (OnApplicationEvents) OnApplicationEvents(Sender, AppEvents);
    // A copy: a listener may register or unregister others while it is called.
    const auto listeners = FOnApplicationEventsList;
    for (const auto& h : listeners)
        if (h) h(Sender, AppEvents);
}

void TXJKALControlParameters::HandleMesureDataChange(TXJSender Sender, const std::vector<const void*>& AffectedObj)
{
    if (OnMeasureDataChange) OnMeasureDataChange(Sender, AffectedObj);
}

bool TXJKALControlParameters::UnRegisterEventHandler(const TOnApplicationEvents& Handler)
{
    const auto it = std::find_if(FOnApplicationEventsList.begin(), FOnApplicationEventsList.end(),
                                 [&](const TOnApplicationEvents& h) { return h.SameAs(Handler); });
    if (it == FOnApplicationEventsList.end()) return false;
    FOnApplicationEventsList.erase(it);
    return true;
}

bool TXJKALControlParameters::RegisterEventHandler(const TOnApplicationEvents& Handler)
{
    // Registering again removes the earlier entry first, so a handler is called once per event and
    // moves to the end of the list.
    if (UnRegisterEventHandler(Handler)) plat::DebugOutput("Already Register...");
    FOnApplicationEventsList.push_back(Handler);
    return true;
}

namespace {
std::unique_ptr<TXJKALControlParameters> GControlParameters;
}   // namespace

void InitializeCtrlBase()
{
    // Finalizing first lets a second call replace the instance and point ControlParameters at the
    // new one.
    FinalizeCtrlBase();
    GControlParameters = std::make_unique<TXJKALControlParameters>();
    SetControlParameters(GControlParameters.get());
}

void FinalizeCtrlBase()
{
    // The registered pointer is cleared before the object is destroyed.
    if (GControlParameters) SetControlParameters(nullptr);
    GControlParameters.reset();
}

TXJKALControlParameters& KALControlParameters()
{
    // Created on first use, so callers need not call InitializeCtrlBase beforehand.
    if (!GControlParameters) InitializeCtrlBase();
    return *GControlParameters;
}

// ---- Value save -----------------------------------------------------------------------------------------

namespace {

enum TValueSet : std::uint8_t { vsFirst, vsSecond };

// A cell can take both text and a number. vsFirst writes the Value pair and vsSecond writes the
// PEBC pair.
void WriteCell(IXMLElementCoquille& cell, TValueSet set, bool hasText, const std::string& text, bool hasDouble,
               double value)
{
    if (hasText) {
        if (set == vsFirst)
            cell.Set_Value(text);
        else
            cell.Set_PEBCValue(text);
    }
    if (hasDouble) {
        if (set == vsFirst)
            cell.Set_ValueDouble(value);
        else
            cell.Set_PEBCValueDouble(value);
    }
}

void WritePlain(plat::TXMLNode& node, bool hasText, const std::string& text, bool hasDouble, double value)
{
    // A plain node holds a single value and must have no element children, so text and number
    // together are rejected.
    if (!node.IsTextElement() && node.HasChildNodes())
        throw plat::Exception("Erreur : Node n'est pas un Texte Element !!!");
    if (hasText && hasDouble)
        throw plat::Exception("Erreur : impossible de sauvegarde les 2 valeurs dans le meme XML node qui n'est "
                              "pas un ElementCoquille");
    if (hasText)
        node.SetNodeValue(plat::Variant(text));
    else if (hasDouble)
        node.SetNodeValue(plat::Variant(value));
}

void RequireTotalLink(TXJLinkType linkType)
{
    if (linkType != ltTotal)
        throw plat::Exception("Erreur : impossible d'avoir des liens qui ne sont pas \"Total\" pour un node qui "
                              "n'est pas un ElementCoquille");
}

bool SaveValue(TValueSet set, TXJLinkType linkType, const std::shared_ptr<plat::TXMLNode>& node,
               const std::shared_ptr<plat::TXMLNode>& companion, bool hasText, const std::string& text, bool hasDouble,
               double value, bool isLoading)
{
    // A null node is the only case that returns false; every other path returns true or throws.
    if (!node) return false;
    auto* cell = dynamic_cast<IXMLElementCoquille*>(node.get());
    IXJControlParameters& cp = ControlParameters();
    if (cell) {
        WriteCell(*cell, set, hasText, text, hasDouble, value);
        // Only user edits, not loading, mark the cell as changed, and only for new construction or
        // the proposed building.
        if (!isLoading && (cp.Get_ProjectKind() == pkNewConstruction || cp.Get_BuildingKind() == bkProposed))
            cell->Set_PropChanged(true);
    } else {
        WritePlain(*node, hasText, text, hasDouble, value);
    }
    // The node is written before this point. If the building-kind branch below throws, the node
    // keeps the new value and the companion does not.
    if (linkType == ltNone || !companion) return true;
    switch (cp.Get_BuildingKind()) {
    case bkReference:
        if (cell) {
            auto* other = dynamic_cast<IXMLElementCoquille*>(companion.get());
            // For a reference building the cell value is copied to the companion cell, unless the
            // link is pseudo-total and the user already changed the companion. For example,
            // ltPseudoTotal with companion PropChanged=true keeps the companion's value.
            if (other && !(linkType == ltPseudoTotal && other->Get_PropChanged()))
                WriteCell(*other, set, hasText, text, hasDouble, value);
        } else {
            RequireTotalLink(linkType);
            WritePlain(*companion, hasText, text, hasDouble, value);
        }
        break;
    case bkProposed:
        // For a proposed building companion cells are not updated; only a plain node is copied,
        // and only through a total link.
        if (!cell) {
            RequireTotalLink(linkType);
            WritePlain(*companion, hasText, text, hasDouble, value);
        }
        break;
    default: throw plat::Exception("Type de batiment inconnu ?!?");
    }
    return true;
}

}   // namespace

bool XMLSaveValue(TXJLinkType LinkType, const std::shared_ptr<plat::TXMLNode>& Node,
                  const std::shared_ptr<plat::TXMLNode>& Companion, bool HasText, const std::string& Text,
                  bool HasDouble, double Value, bool IsLoading)
{
    // Writes the first value set of a cell (Value / ValueDouble).
    return SaveValue(vsFirst, LinkType, Node, Companion, HasText, Text, HasDouble, Value, IsLoading);
}

bool XMLSaveModeValue(TXJLinkType LinkType, const std::shared_ptr<plat::TXMLNode>& Node,
                      const std::shared_ptr<plat::TXMLNode>& Companion, bool HasText, const std::string& Text,
                      bool HasDouble, double Value, bool IsLoading)
{
    // Writes the second value set of a cell (PEBCValue / PEBCValueDouble).
    return SaveValue(vsSecond, LinkType, Node, Companion, HasText, Text, HasDouble, Value, IsLoading);
}

// ---- TXJMeasureInfo -------------------------------------------------------------------------------------

TXJMeasureInfo::TXJMeasureInfo() : FMeasures(std::make_unique<TMesureItemList>()) {}

TXJMeasureInfo::TXJMeasureInfo(std::string AXMLFieldName, std::uint32_t ABitMask, std::string AID)
    : XMLFieldName(std::move(AXMLFieldName)), BitMask(ABitMask), ID(std::move(AID)),
      FMeasures(std::make_unique<TMesureItemList>())
{}

TXJMeasureInfo::~TXJMeasureInfo() = default;

void TXJMeasureInfo::Assign(const TXJMeasureInfo& Source)
{
    // Only the three descriptive fields are copied; FMeasures keeps this object's own list.
    XMLFieldName = Source.XMLFieldName;
    BitMask = Source.BitMask;
    ID = Source.ID;
}
