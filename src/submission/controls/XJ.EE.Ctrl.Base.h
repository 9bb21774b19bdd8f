#pragma once
// The shared ground of the bound controls: control options and their resolution by priority, the looks each
// family of controls gives an option, the control interfaces, the control-parameters hub with its colour
// styles and application events, and the value-save routine of the bound edits.
//
// Plain C++: the Qt widgets sit on these cores (src/submission/windows/), and the rules (XJ.EE.Ctrl.Rules.h)
// reach controls only through IXJControlOptions and IXJOptionTarget.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Plat.Color.h"
#include "Plat.Set.h"
#include "XJ.EE.KAL.Types.h"   // TXJUnitMode, TXJFileType, TXJApplicationEvent
#include "XJ.EE.StaticDeclaration.h"
#include "XJ.EE.XML.ControlParameters.h"

namespace plat {
class TXMLNode;
}   // namespace plat

// ---- Enumerations ---------------------------------------------------------------------------------------

enum TXJControlOption : std::uint8_t {
    coUndefined,
    coInexistant,
    coNormal,
    coDeleted,
    coHidden,
    coFreezed,
    coNotUsed,
    coPrescribed,
    coToBeCompute,
    coComputed,
    coError
};
PLAT_ENUM_HIGH(TXJControlOption, coError)
using TXJControlOptions = plat::TSet<TXJControlOption>;

enum TXJLinkType : std::uint8_t { ltTotal, ltPseudoTotal, ltNone };
PLAT_ENUM_HIGH(TXJLinkType, ltNone)

enum TXJMeasureState : std::uint8_t { msNotUsed, msWontGenerated, msWillBeGenerated, msGenerated, msNonApplicable };
PLAT_ENUM_HIGH(TXJMeasureState, msNonApplicable)

enum TXJConditionListMode : std::uint8_t { clmUndefined, clmOr, clmAnd };
PLAT_ENUM_HIGH(TXJConditionListMode, clmAnd)

// ---- Colours and font styles ----------------------------------------------------------------------------

using plat::clGreen;
using plat::clOrange;
using plat::clRed;
using plat::clSystemColor;
using plat::IsSystemColor;
using plat::RGBColor;
using plat::TColor;
constexpr TColor clBtnFace = clSystemColor | 15u;
constexpr TColor clWindow = clSystemColor | 5u;
constexpr TColor clWindowText = clSystemColor | 8u;
constexpr TColor clInactiveCaption = clSystemColor | 3u;
constexpr TColor clHotLight = clSystemColor | 26u;

enum TFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
PLAT_ENUM_HIGH(TFontStyle, fsStrikeOut)
using TFontStyles = plat::TSet<TFontStyle>;

// ---- Resolution and looks -------------------------------------------------------------------------------

// The effective option: the first of coDeleted, coHidden, coNotUsed, coFreezed, coPrescribed, coComputed,
// coToBeCompute present in a source (own set, inherited option, rule value) and not in Except; else coNormal.
TXJControlOption ResolveControlOption(TXJControlOptions Options, TXJControlOption ByAncestors,
                                      TXJControlOption RuleValue);
TXJControlOption ResolveControlOptionExcept(TXJControlOptions Options, TXJControlOption ByAncestors,
                                            TXJControlOption RuleValue, TXJControlOptions Except);
// Includes or excludes one option; True only when the set changed.
bool SetControlOptionFlag(TXJControlOptions& Options, TXJControlOption Option, bool Include);

// The standard look (bitmap button, date picker); False, outputs untouched, for an option without one.
bool GetControlOptionLook(TXJControlOption Option, bool& Enabled, bool& ReadOnly, bool& Visible, TColor& BackColor,
                          TColor& FontColor, TFontStyles& FontStyles);

// What a family's look does to one attribute.
enum TXJLookChange : std::uint8_t { lkUnchanged, lkInitial, lkSet };

// The look of an option for one family of controls. When Applies is False the control is left as it is;
// when Visible is False only the visibility changes.
struct TXJControlLook {
    bool Applies = false;
    bool Visible = true;
    bool Enabled = true;
    bool ReadOnly = false;
    TXJLookChange Back = lkUnchanged;
    TColor BackColor = clWindow;
    TXJLookChange Font = lkUnchanged;   // lkSet: FontColor with plain styles; lkInitial: colour and styles
    TColor FontColor = clWindowText;
    bool PlainStyles = true;   // with lkSet: styles cleared (False: the initial styles)
    TXJLookChange Border = lkUnchanged;   // lkSet: flat, lkInitial: 3-D border on
};

enum TXJLookFamily : std::uint8_t { lfTextEdit, lfLabel, lfPanel };
PLAT_ENUM_HIGH(TXJLookFamily, lfPanel)
// Text edits and the masked edit, labels (Required: red in coNormal), the panel.
TXJControlLook GetFamilyLook(TXJLookFamily Family, TXJControlOption Option, bool Required = false);

// The looks outside the bound controls. Each raises plat::Exception for an option it does not handle.
struct TXJActionLook {
    bool Visible = true;
    bool ChangeEnabled = true;   // False: the enabled state is left as it is
    bool Enabled = true;
};
TXJActionLook GetActionOptionLook(TXJControlOption Option);   // "ControlOption non supporté pour une action !!"
bool GetImageOptionVisible(TXJControlOption Option);   // "ControlOption non supporté pour une image !!"
struct TXJTabSheetLook {
    bool TabVisible = true;
    bool Enabled = true;
};
TXJTabSheetLook GetTabSheetOptionLook(TXJControlOption Option);

// ---- Control interfaces ---------------------------------------------------------------------------------

class TXJProjectKindRule;

// Anything that follows a rule: a bound control (IXJControlOptions) or an adapter for an action, an image,
// a tab sheet or a container (IXJOptionTarget).
class IXJRuleDependant {
public:
    virtual ~IXJRuleDependant() = default;
    virtual std::string DependantName() const = 0;
};

class IXJControlOptions : public virtual IXJRuleDependant {
public:
    virtual TXJControlOption Get_ControlOptionByAncestors() const = 0;
    virtual bool Get_ControlOptionComputed() const = 0;
    virtual bool Get_ControlOptionFreezed() const = 0;
    virtual bool Get_ControlOptionHidden() const = 0;
    virtual bool Get_ControlOptionInexistant() const = 0;
    virtual bool Get_ControlOptionNotUsed() const = 0;
    virtual bool Get_ControlOptionPrescribed() const = 0;
    virtual TXJControlOptions Get_ControlOptions() const = 0;
    virtual TXJProjectKindRule* Get_ProjectRule() const = 0;
    virtual void Set_ControlOptionByAncestors(TXJControlOption Value) = 0;
    virtual void Set_ControlOptionComputed(bool Value) = 0;
    virtual void Set_ControlOptionFreezed(bool Value) = 0;
    virtual void Set_ControlOptionHidden(bool Value) = 0;
    virtual void Set_ControlOptionInexistant(bool Value) = 0;
    virtual void Set_ControlOptionNotUsed(bool Value) = 0;
    virtual void Set_ControlOptionPrescribed(bool Value) = 0;
    virtual void Set_ControlOptions(TXJControlOptions Value) = 0;
    virtual void Set_ProjectRule(TXJProjectKindRule* Value) = 0;
    virtual void UpdateVisual() = 0;

    // A container's lock: True freezes the control; False takes back only a freeze the lock added, so a
    // field frozen by design stays frozen after its page is unlocked.
    virtual void SetContainerLock(bool ReadOnly) = 0;
    // The rule the control follows is going away: forget it without touching it.
    virtual void RuleDestroyed(TXJProjectKindRule* Rule) = 0;
};

class IXJApplicationEventsControl {
public:
    virtual ~IXJApplicationEventsControl() = default;
    virtual TXJApplicationEvents Get_ApplicationEvents() const = 0;
    virtual void Set_ApplicationEvents(TXJApplicationEvents Value) = 0;
};

class IXJXMLControl {
public:
    virtual ~IXJXMLControl() = default;
    virtual bool Get_AutoSave() const = 0;
    virtual std::shared_ptr<plat::TXMLNode> Get_XMLNode() const = 0;
    virtual void Set_AutoSave(bool Value) = 0;
    virtual void Set_XMLNode(std::shared_ptr<plat::TXMLNode> Value) = 0;
    virtual bool XMLLoad() = 0;
    virtual bool XMLResync() = 0;
    virtual bool XMLSave() = 0;
};

// An action, a plain image, a tab sheet or a container that follows a rule (the windows give adapters).
enum TXJOptionTargetKind : std::uint8_t { otkAction, otkImage, otkTabSheet, otkContainer };
PLAT_ENUM_HIGH(TXJOptionTargetKind, otkContainer)
class IXJOptionTarget : public virtual IXJRuleDependant {
public:
    virtual TXJOptionTargetKind TargetKind() const = 0;
    // Applies the option's look (a tab sheet and a container without recursion); may raise.
    virtual void ApplyControlOption(TXJControlOption Option) = 0;
};

// The option state every option-aware control holds, and the common operations of IXJControlOptions. A
// descendant gives UpdateVisual, and may act when its own set changes (copy it to associated labels).
class TXJOptionControl : public IXJControlOptions {
public:
    TXJOptionControl() = default;
    ~TXJOptionControl() override;   // leaves its rule
    TXJOptionControl(const TXJOptionControl&) = delete;
    TXJOptionControl& operator=(const TXJOptionControl&) = delete;

    std::string DependantName() const override { return Name; }
    TXJControlOption Get_ControlOptionByAncestors() const override { return FControlOptionByAncestors; }
    bool Get_ControlOptionComputed() const override { return FControlOptions.Contains(coComputed); }
    bool Get_ControlOptionFreezed() const override { return FControlOptions.Contains(coFreezed); }
    bool Get_ControlOptionHidden() const override { return FControlOptions.Contains(coHidden); }
    bool Get_ControlOptionInexistant() const override { return FControlOptions.Contains(coInexistant); }
    bool Get_ControlOptionNotUsed() const override { return FControlOptions.Contains(coNotUsed); }
    bool Get_ControlOptionPrescribed() const override { return FControlOptions.Contains(coPrescribed); }
    TXJControlOptions Get_ControlOptions() const override { return FControlOptions; }
    TXJProjectKindRule* Get_ProjectRule() const override { return FProjectKindRule; }
    void Set_ControlOptionByAncestors(TXJControlOption Value) override;
    void Set_ControlOptionComputed(bool Value) override { SetFlag(coComputed, Value); }
    void Set_ControlOptionFreezed(bool Value) override { SetFlag(coFreezed, Value); }
    void Set_ControlOptionHidden(bool Value) override { SetFlag(coHidden, Value); }
    void Set_ControlOptionInexistant(bool Value) override { SetFlag(coInexistant, Value); }
    void Set_ControlOptionNotUsed(bool Value) override { SetFlag(coNotUsed, Value); }
    void Set_ControlOptionPrescribed(bool Value) override { SetFlag(coPrescribed, Value); }
    void Set_ControlOptions(TXJControlOptions Value) override;
    void Set_ProjectRule(TXJProjectKindRule* Value) override;
    void SetContainerLock(bool ReadOnly) override;
    void RuleDestroyed(TXJProjectKindRule* Rule) override;

    // The rule's current value (evaluated when not valid), coUndefined without a rule.
    TXJControlOption RuleValue() const;
    // ResolveControlOption of the three sources.
    TXJControlOption EffectiveOption() const;
    TXJControlOption EffectiveOptionExcept(TXJControlOptions Except) const;

    std::string Name;   // for the rules' messages

protected:
    TXJControlOptions FControlOptions;
    TXJControlOption FControlOptionByAncestors = coUndefined;
    TXJProjectKindRule* FProjectKindRule = nullptr;   // not owned
    bool FFrozenByLock = false;

    // Called after ControlOptions took a new set, before UpdateVisual (when RefreshOnOptionsChange).
    virtual void ControlOptionsChanged() {}
    // False for a control whose look follows at the next refresh only (the masked edit).
    virtual bool RefreshOnOptionsChange() const { return true; }
    // True for a control that refreshes on every write of its set (the measure image).
    virtual bool RefreshOnSameOptions() const { return false; }

private:
    void SetFlag(TXJControlOption Option, bool Value);
};

// ---- Application events and the control-parameters hub ----------------------------------------------------

// The control that raised an event (any object; compared by address only).
using TXJSender = const void*;

// A listener of application events: a method of an object. Two listeners are the same only when both the
// object and the method are (two forms of one class listen apart).
class TOnApplicationEvents {
public:
    using TCall = std::function<void(TXJSender Sender, TXJApplicationEvents AppEvents)>;

    TOnApplicationEvents() = default;
    template <class C>
    TOnApplicationEvents(C* Object, void (C::*Method)(TXJSender, TXJApplicationEvents))
        : FObject(Object), FMethodType(typeid(Method)),
          FCall([Object, Method](TXJSender s, TXJApplicationEvents e) { (Object->*Method)(s, e); })
    {
        FMethod.resize(sizeof(Method));
        std::memcpy(FMethod.data(), &Method, sizeof(Method));
    }
    // A handler without an object (a lambda): identified by the given key.
    TOnApplicationEvents(const void* Key, TCall Call) : FObject(Key), FCall(std::move(Call)) {}

    explicit operator bool() const { return static_cast<bool>(FCall); }
    void operator()(TXJSender Sender, TXJApplicationEvents AppEvents) const { FCall(Sender, AppEvents); }
    bool SameAs(const TOnApplicationEvents& Other) const
    {
        return FObject == Other.FObject && FMethodType == Other.FMethodType && FMethod == Other.FMethod;
    }

private:
    const void* FObject = nullptr;
    std::type_index FMethodType = typeid(void);
    std::string FMethod;   // the bytes of the member-function pointer
    TCall FCall;
};

using TOnMeasureDataChanged = std::function<void(TXJSender Sender, const std::vector<const void*>& AffectedObj)>;

// One colour style of the number fields.
class TXJCtrlStyle {
public:
    enum TAssignedValue : std::uint8_t {
        avBackColor,
        avFontColor,
        avFontStyleBold,
        avFontStyleItalic,
        avFontStyleUnderline
    };
    using TAssignedValues = plat::TSet<TAssignedValue>;

    TAssignedValues AssignedValues() const { return FAssignedValues; }
    TColor BackColor() const { return FBackColor; }
    void SetBackColor(TColor Value);
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor Value);
    bool FontStyleBold() const { return FFontStyles.Contains(fsBold); }
    bool FontStyleItalic() const { return FFontStyles.Contains(fsItalic); }
    bool FontStyleUnderline() const { return FFontStyles.Contains(fsUnderline); }
    void SetFontStyleBold(bool Value) { SetStyle(fsBold, avFontStyleBold, Value); }
    void SetFontStyleItalic(bool Value) { SetStyle(fsItalic, avFontStyleItalic, Value); }
    void SetFontStyleUnderline(bool Value) { SetStyle(fsUnderline, avFontStyleUnderline, Value); }

    TColor GetBackColor(TColor DefColor) const;
    void UpdateBackColor(TColor& Col) const;
    // Copies each assigned attribute to the given font colour and styles; others are left as they are.
    void UpdateFontStyle(TColor& FontColor, TFontStyles& FontStyles) const;

private:
    TAssignedValues FAssignedValues;
    TColor FBackColor = clWindow;
    TColor FFontColor = clWindowText;
    TFontStyles FFontStyles;
    void SetStyle(TFontStyle Style, TAssignedValue Assigned, bool Value);
};
PLAT_ENUM_HIGH(TXJCtrlStyle::TAssignedValue, TXJCtrlStyle::avFontStyleUnderline)

class TXJKALControlParameters final : public IXJControlParameters {
public:
    static constexpr int StyleCount = 6;

    TXJKALControlParameters();
    ~TXJKALControlParameters() override = default;
    TXJKALControlParameters(const TXJKALControlParameters&) = delete;
    TXJKALControlParameters& operator=(const TXJKALControlParameters&) = delete;

    void Initialize() {}

    IXMLVocationContainerPtr Get_XMLProjet() const override { return FXMLProjet; }
    void Set_XMLProjet(IXMLVocationContainerPtr Value) override { FXMLProjet = std::move(Value); }
    TXJProjectKind Get_ProjectKind() const override { return FProjectKind; }
    void Set_ProjectKind(TXJProjectKind Value) override { FProjectKind = Value; }
    TXJBuildingKind Get_BuildingKind() const override { return FBuildingKind; }
    void Set_BuildingKind(TXJBuildingKind Value) override { FBuildingKind = Value; }
    bool Get_DisplayingData() const override { return FDisplayingData > 0; }
    // False at 0 raises "ERREUR : DisplayingData à Zero !!!" and leaves the counter as it is.
    void Set_DisplayingData(bool Value) override;
    // seManual without a project; otherwise the engine of the first building variant.
    TXJSimEngine SimEngine() const;
    // The first building variant's "SimOk" flag; False without a project.
    bool FirstVariantSimOk() const;

    const TXJCtrlStyle& CtrlStyles(int Index) const;   // ERangeError outside 0..5
    TXJCtrlStyle& CtrlStyles(int Index);

    TOnApplicationEvents OnApplicationEvents;
    TOnMeasureDataChanged OnMeasureDataChange;

    // OnApplicationEvents first (whatever the set holds), then the registered listeners in order.
    void HandleEvents(TXJSender Sender, TXJApplicationEvents AppEvents);
    void HandleMesureDataChange(TXJSender Sender, const std::vector<const void*>& AffectedObj);
    // A listener is registered once: registering it again moves it to the end ("Already Register..." on the
    // debug output). Unregistering finds it by object and method.
    bool RegisterEventHandler(const TOnApplicationEvents& Handler);
    bool UnRegisterEventHandler(const TOnApplicationEvents& Handler);
    int EventHandlerCount() const { return static_cast<int>(FOnApplicationEventsList.size()); }

private:
    IXMLVocationContainerPtr FXMLProjet;
    int FDisplayingData = 0;
    TXJProjectKind FProjectKind = pkNewConstruction;
    TXJBuildingKind FBuildingKind = bkReference;
    std::array<TXJCtrlStyle, StyleCount> FCtrlStyles;
    std::vector<TOnApplicationEvents> FOnApplicationEventsList;
};

// The process's one hub, made by InitializeCtrlBase (or on first use) and installed as the document core's
// control parameters; FinalizeCtrlBase uninstalls and frees it.
TXJKALControlParameters& KALControlParameters();
void InitializeCtrlBase();
void FinalizeCtrlBase();

// ---- Value save -----------------------------------------------------------------------------------------

// Writes a text and/or a number into a node: a value cell's first ("Value", "ValueDouble") or second
// ("PEBCValue", "PEBCValueDouble") value set, or a plain text element; sets "PropChanged" for a new
// construction or the proposed building unless loading; copies to the companion by the link type.
bool XMLSaveValue(TXJLinkType LinkType, const std::shared_ptr<plat::TXMLNode>& Node,
                  const std::shared_ptr<plat::TXMLNode>& Companion, bool HasText, const std::string& Text,
                  bool HasDouble, double Value, bool IsLoading);
bool XMLSaveModeValue(TXJLinkType LinkType, const std::shared_ptr<plat::TXMLNode>& Node,
                      const std::shared_ptr<plat::TXMLNode>& Companion, bool HasText, const std::string& Text,
                      bool HasDouble, double Value, bool IsLoading);

// ---- Measure information --------------------------------------------------------------------------------

class TMesureItemList;

class TXJMeasureInfo {
public:
    TXJMeasureInfo();
    TXJMeasureInfo(std::string XMLFieldName, std::uint32_t BitMask, std::string ID);
    ~TXJMeasureInfo();
    TXJMeasureInfo(const TXJMeasureInfo&) = delete;
    TXJMeasureInfo& operator=(const TXJMeasureInfo&) = delete;
    // Copies the three published values, not the list.
    void Assign(const TXJMeasureInfo& Source);

    std::string XMLFieldName;
    std::uint32_t BitMask = 0;
    std::string ID;
    TMesureItemList& Measures() { return *FMeasures; }

private:
    std::unique_ptr<TMesureItemList> FMeasures;
};
