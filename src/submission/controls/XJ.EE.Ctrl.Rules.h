#pragma once
// The project-kind rules component: named yes/no conditions evaluated lazily, option rules that pick a
// control option from their cases and apply it to the controls, actions, images and pages that follow them,
// and data rules whose change handler runs once per evaluation after any number of invalidations.
//
// Idle processing: the window calls Evaluate at an idle moment. Invalidate (or an invalidated data rule)
// marks the component as needing an evaluation; EvaluateIfNeeded evaluates only then, so several changes
// before one idle give one evaluation. Evaluating is True while an evaluation runs and is back to False
// afterwards even when a handler raised (the exception still reaches the caller).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Plat.Variant.h"
#include "XJ.EE.Ctrl.Base.h"

class TXJProjectKindRules;
class TXJProjectKindRule;
class TXJProjectKindRuleExpression;
class TXJDataRule;

using TXJBuildingKinds = plat::TSet<TXJBuildingKind>;
using TXJSimEngines = plat::TSet<TXJSimEngine>;
using TXJProjectKinds = plat::TSet<TXJProjectKind>;

// ---- Conditions -----------------------------------------------------------------------------------------

class TXJCondition {
public:
    using TXJConditionEvaluateEvent = std::function<void(TXJCondition& Sender, bool& Value)>;

    TXJCondition() = default;
    TXJCondition(std::string AName, TXJConditionEvaluateEvent AOnEvaluate)
        : Name(std::move(AName)), OnEvaluate(std::move(AOnEvaluate))
    {}

    // Known: the stored value; otherwise OnEvaluate (when set) may change the stored value, which is then kept.
    bool Value();
    void SetValue(bool AValue);
    void Invalidate() { m_bCalculated = false; }
    bool Calculated() const { return m_bCalculated; }

    std::string Name;
    TXJConditionEvaluateEvent OnEvaluate;

private:
    bool m_bCalculated = false;
    bool FValue = false;
};

class TXJConditionList {
public:
    explicit TXJConditionList(bool bOwn) : FOwn(bOwn) {}
    TXJConditionList(const TXJConditionList&) = delete;
    TXJConditionList& operator=(const TXJConditionList&) = delete;

    TXJCondition& New();
    TXJCondition& New(const std::string& Name, TXJCondition::TXJConditionEvaluateEvent OnEval);
    // Adds a condition the list does not own (a list created with bOwn False).
    void Add(TXJCondition& Condition);
    // First by name, ignoring case; "Conditions inexistantes : " + name otherwise.
    TXJCondition& ByName(const std::string& sName) const;
    int Count() const { return static_cast<int>(FItems.size()); }
    TXJCondition& Items(int Index) const;

    // Forgets the combined value and, for an owning list, every condition's value.
    void Invalidate();
    // The combined value (Or / And over the conditions in order, stopping early); kept until Invalidate.
    bool Value();
    TXJConditionListMode Mode = clmUndefined;

private:
    bool FOwn;
    bool m_bCalculated = false;
    bool FValue = false;
    std::vector<std::unique_ptr<TXJCondition>> FOwned;
    std::vector<TXJCondition*> FItems;
};

// ---- Option rules ---------------------------------------------------------------------------------------

class TXJProjectKindRuleExpressionList;

class TXJProjectKindRuleExpression {
public:
    using TXJProjectKindRuleExpressionEvaluateEvent = std::function<void(
        TXJProjectKindRules* Sender, TXJProjectKindRule& Rule, TXJProjectKindRuleExpression& Expression, bool& IsTrue)>;

    TXJProjectKindRuleExpression(TXJProjectKindRules* Ctrl, TXJProjectKindRule* Rule,
                                 TXJProjectKindRuleExpressionList* List);

    // Both arrays the same length, else "Arrays not the same size".
    void SetConditions(std::vector<TXJCondition*> Conditions, std::vector<bool> Inverted);
    void SetConditionsAndMode(TXJConditionListMode AMode, std::vector<TXJCondition*> Conditions,
                              std::vector<bool> Inverted);
    bool IsTrue();
    std::string GetConditionAsString(int Idx) const;   // "Not [CanSave]"
    int GetConditionCount() const { return static_cast<int>(FConds.size()); }

    TXJProjectKindRule* Rule() const { return FRule; }

    TXJConditionListMode Mode = clmUndefined;
    TXJControlOption Value = coUndefined;
    TXJBuildingKinds BuildingKinds = TXJBuildingKinds::All();
    TXJSimEngines SimEngines = TXJSimEngines::All();
    TXJProjectKinds ProjectKind = TXJProjectKinds::All();
    TXJProjectKindRuleExpressionEvaluateEvent OnEvaluate;

private:
    TXJProjectKindRules* FCtrl;
    TXJProjectKindRuleExpressionList* FList;
    TXJProjectKindRule* FRule;
    std::vector<TXJCondition*> FConds;   // not owned
    std::vector<bool> FInvert;
};

class TXJProjectKindRuleExpressionList {
public:
    TXJProjectKindRuleExpressionList(TXJProjectKindRules* Ctrl, TXJProjectKindRule* Rule) : FCtrl(Ctrl), FRule(Rule) {}
    TXJProjectKindRuleExpression& New(TXJControlOption Value);
    // The last case that holds and gives an option; coUndefined when none.
    TXJControlOption Evaluate();
    int Count() const { return static_cast<int>(FItems.size()); }
    TXJProjectKindRuleExpression& Items(int Index) const;

private:
    TXJProjectKindRules* FCtrl;
    TXJProjectKindRule* FRule;
    std::vector<std::unique_ptr<TXJProjectKindRuleExpression>> FItems;
};

class TXJProjectKindRuleList;

class TXJProjectKindRule {
public:
    using TXJProjectKindRuleEvaluateEvent =
        std::function<void(TXJProjectKindRules* Sender, TXJProjectKindRule& Rule, TXJControlOption& ControlOption)>;
    using TNotifyEvent = std::function<void(TXJProjectKindRule& Sender)>;

    TXJProjectKindRule(TXJProjectKindRules* Ctrl, TXJProjectKindRuleList* List);
    ~TXJProjectKindRule();   // the controls that follow it forget it
    TXJProjectKindRule(const TXJProjectKindRule&) = delete;
    TXJProjectKindRule& operator=(const TXJProjectKindRule&) = delete;

    void AddDependant(IXJRuleDependant* Ctrl);
    void RemoveDependant(IXJRuleDependant* Ctrl);   // "Index Out of bound pour RemoveDependant" when absent
    std::vector<IXJRuleDependant*> DependantList() const;
    // Bound controls take this rule as their ProjectRule; actions, images and tab sheets become dependants.
    void AssignControls(const std::vector<IXJRuleDependant*>& Controls);
    void Assign(TXJProjectKindRule& Source);

    void Evaluate();
    void Invalidate() { m_bValide = false; }
    bool Valid() const { return m_bValide; }
    TXJControlOption CurrentValue();
    TXJProjectKindRuleExpressionList& Expressions() { return *FExpressions; }

    TXJControlOption DefaultValue = coUndefined;
    std::string Name = "XJ Project Kind Rule";
    bool AlwaysEvaluate = false;
    std::string Description;
    TNotifyEvent OnChange;
    TXJProjectKindRuleEvaluateEvent OnEvaluate;

private:
    // Not owned. Bound controls are told apart when added: they leave the rule when they go, while the rule
    // tells those still there when it goes; adapters must outlive the rule's evaluations.
    struct TDependant {
        IXJRuleDependant* Object;
        IXJControlOptions* Control;   // null for an adapter
    };
    std::vector<TDependant> FDependants;
    TXJProjectKindRules* FCtrl;
    TXJProjectKindRuleList* FList;
    TXJControlOption FCurrentValue = coUndefined;
    std::unique_ptr<TXJProjectKindRuleExpressionList> FExpressions;
    bool m_bValide = false;
};

class TXJProjectKindRuleList {
public:
    explicit TXJProjectKindRuleList(TXJProjectKindRules* Ctrl) : FCtrl(Ctrl) {}
    TXJProjectKindRule& New(const std::string& sName, TXJControlOption DefValue);
    TXJProjectKindRule* RuleByName(const std::string& sName) const;   // nullptr when none
    void Evaluate();
    void Invalidate();
    int Count() const { return static_cast<int>(FItems.size()); }
    TXJProjectKindRule& Items(int Index) const;

private:
    TXJProjectKindRules* FCtrl;
    std::vector<std::unique_ptr<TXJProjectKindRule>> FItems;
};

// ---- Data rules -----------------------------------------------------------------------------------------

class TXJDataRuleList;

class TXJDataRule {
public:
    using TXJDataRuleEvaluateEvent =
        std::function<void(TXJProjectKindRules* Sender, TXJDataRule& Rule, plat::Variant& Value)>;
    using TNotifyEvent = std::function<void(TXJDataRule& Sender)>;

    TXJDataRule(TXJProjectKindRules* Ctrl, TXJDataRuleList* List) : FCtrl(Ctrl), FList(List) {}

    void Assign(const TXJDataRule& Source);
    void Evaluate();
    // The next evaluation publishes the value again and calls OnChange.
    void Invalidate();
    bool Calculated() const { return m_bCalculated; }
    const plat::Variant& CurrentValue() const { return FCurrentValue; }
    const plat::Variant& NewValue() const { return FNewValue; }
    void SetNewValue(const plat::Variant& Value);

    std::array<plat::Variant, 5> Parameters;
    std::string Name = "XJ Data Rule";
    std::string Description;
    TNotifyEvent OnChange;
    TXJDataRuleEvaluateEvent OnEvaluate;

private:
    bool m_bCalculated = false;
    TXJProjectKindRules* FCtrl;
    TXJDataRuleList* FList;
    plat::Variant FCurrentValue = plat::Variant(0);
    plat::Variant FNewValue = plat::Variant(0);
};

class TXJDataRuleList {
public:
    explicit TXJDataRuleList(TXJProjectKindRules* Ctrl) : FCtrl(Ctrl) {}
    TXJDataRule& New(const std::string& sName, TXJDataRule::TNotifyEvent Change);
    TXJDataRule& RuleByName(const std::string& sName) const;   // "Data rule inexistante : " + name
    void Evaluate();
    void InvalidateAll();
    int Count() const { return static_cast<int>(FItems.size()); }
    TXJDataRule& Items(int Index) const;

private:
    TXJProjectKindRules* FCtrl;
    std::vector<std::unique_ptr<TXJDataRule>> FItems;
};

// ---- The component --------------------------------------------------------------------------------------

class TXJProjectKindRules {
public:
    TXJProjectKindRules();
    ~TXJProjectKindRules();
    TXJProjectKindRules(const TXJProjectKindRules&) = delete;
    TXJProjectKindRules& operator=(const TXJProjectKindRules&) = delete;

    bool Evaluating() const { return FEvaluating; }
    TXJDataRuleList& DataRules() { return *FDataRules; }
    TXJProjectKindRuleList& Rules() { return *FRules; }
    TXJConditionList& Conditions() { return *FConditions; }

    // ForceInvalidate: conditions and option rules first (not data rules); then every data rule, then every
    // option rule, in list order.
    void Evaluate(bool ForceInvalidate);
    // Asks for an evaluation at the next idle.
    void Invalidate() { FPending = true; }
    bool EvaluationPending() const { return FPending; }
    // At an idle moment: Evaluate(True) when something asked for it since the last evaluation; True then.
    bool EvaluateIfNeeded();

private:
    bool FEvaluating = false;
    bool FPending = false;
    std::unique_ptr<TXJDataRuleList> FDataRules;
    std::unique_ptr<TXJProjectKindRuleList> FRules;
    std::unique_ptr<TXJConditionList> FConditions;
};
