/*
 * Keeps cached yes/no conditions, option rules and data rules, and re-evaluates them in one pass.
 * A condition caches the value its OnEvaluate handler gives until it is invalidated. An option
 * rule picks its option from the last case whose conditions hold and whose project kind, building
 * kind and engine match, falling back to its default. It then pushes a changed option to the
 * controls and adapters that follow it. A data rule publishes its new value through OnEvaluate and
 * calls OnChange. The component evaluates data rules before option rules, and an invalidated data
 * rule makes it evaluate again at the next idle.
 */
#include "XJ.EE.Ctrl.Rules.h"

#include <algorithm>

#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "Plat.Text.h"

namespace {

[[noreturn]] void RaiseNoMode() { throw plat::Exception("Pas de mode pour la liste de conditions"); }

// Raises EListError for a negative index or one at or past the end; an empty list therefore
// rejects every index.
template <class T>
T& ItemAt(const std::vector<T*>& items, int index)
{
    if (index < 0 || index >= static_cast<int>(items.size()))
        throw plat::EListError("Index de liste hors limites (" + plat::IntToStr(index) + ")");
    return *items[static_cast<std::size_t>(index)];
}

template <class T>
T& ItemAt(const std::vector<std::unique_ptr<T>>& items, int index)
{
    if (index < 0 || index >= static_cast<int>(items.size()))
        throw plat::EListError("Index de liste hors limites (" + plat::IntToStr(index) + ")");
    return *items[static_cast<std::size_t>(index)];
}

// Combines values in order with Or or And, stopping as soon as the result is known.
template <class F>
bool Combine(int count, TXJConditionListMode mode, F valueAt)
{
    // Callers pass count >= 1, so item 0 is always read. With a single item the mode is never
    // checked, so clmUndefined is accepted. Example with Or over false, true, x: r becomes true at
    // i = 1 and the loop breaks at i = 2, so x is never evaluated.
    bool r = valueAt(0);
    if (count < 2) return r;
    if (mode != clmOr && mode != clmAnd) RaiseNoMode();
    for (int i = 1; i < count; ++i) {
        if (mode == clmOr && r) break;
        if (mode == clmAnd && !r) break;
        r = valueAt(i);
    }
    return r;
}

// No project loaded: option rules without AlwaysEvaluate and all data rules skip evaluation and
// keep their last value.
bool HasProject() { return static_cast<bool>(ControlParameters().Get_XMLProjet()); }

}   // namespace

// ---- Conditions -----------------------------------------------------------------------------------------

bool TXJCondition::Value()
{
    // OnEvaluate starts from the stored value, so a handler that leaves it alone keeps the
    // previous result (false at first). Without a handler the stored value is returned as is.
    if (!m_bCalculated) {
        bool v = FValue;
        if (OnEvaluate) OnEvaluate(*this, v);
        FValue = v;
        m_bCalculated = true;
    }
    return FValue;
}

void TXJCondition::SetValue(bool AValue)
{
    // Marking it calculated means OnEvaluate is not called until the next Invalidate.
    FValue = AValue;
    m_bCalculated = true;
}

TXJCondition& TXJConditionList::New() { return New(std::string(), nullptr); }

TXJCondition& TXJConditionList::New(const std::string& Name, TXJCondition::TXJConditionEvaluateEvent OnEval)
{
    // The condition lives on the heap in FOwned, so the returned reference stays valid as both
    // vectors grow.
    auto c = std::make_unique<TXJCondition>(Name, std::move(OnEval));
    TXJCondition& ref = *c;
    FOwned.push_back(std::move(c));
    FItems.push_back(&ref);
    // Any new member changes the Or/And result, so the combined value must be recomputed.
    m_bCalculated = false;
    return ref;
}

void TXJConditionList::Add(TXJCondition& Condition)
{
    // The list only keeps the pointer; the caller must keep the condition alive as long as the
    // list uses it.
    FItems.push_back(&Condition);
    m_bCalculated = false;
}

TXJCondition& TXJConditionList::ByName(const std::string& sName) const
{
    for (TXJCondition* c : FItems)
        if (plat::SameText(c->Name, sName)) return *c;
    throw plat::Exception("Conditions inexistantes : " + sName);
}

TXJCondition& TXJConditionList::Items(int Index) const { return ItemAt(FItems, Index); }

void TXJConditionList::Invalidate()
{
    m_bCalculated = false;
    // A non-owning list leaves its shared conditions' cached values alone; only their combination
    // is recomputed.
    if (FOwn)
        for (TXJCondition* c : FItems) c->Invalidate();
}

bool TXJConditionList::Value()
{
    // With no conditions the stored value (false unless computed before) comes back without
    // touching the cache flag.
    if (FItems.empty()) return FValue;
    if (!m_bCalculated) {
        FValue = Combine(Count(), Mode, [this](int i) { return FItems[static_cast<std::size_t>(i)]->Value(); });
        m_bCalculated = true;
    }
    return FValue;
}

// ---- Expressions ----------------------------------------------------------------------------------------

TXJProjectKindRuleExpression::TXJProjectKindRuleExpression(TXJProjectKindRules* Ctrl, TXJProjectKindRule* Rule,
                                                           TXJProjectKindRuleExpressionList* List)
    : FCtrl(Ctrl), FList(List), FRule(Rule)
{}

void TXJProjectKindRuleExpression::SetConditions(std::vector<TXJCondition*> Conditions, std::vector<bool> Inverted)
{
    // The check runs before either member is replaced, so on a mismatch the expression keeps its
    // previous conditions.
    if (Conditions.size() != Inverted.size()) throw plat::Exception("Arrays not the same size");
    FConds = std::move(Conditions);
    FInvert = std::move(Inverted);
}

void TXJProjectKindRuleExpression::SetConditionsAndMode(TXJConditionListMode AMode,
                                                        std::vector<TXJCondition*> Conditions,
                                                        std::vector<bool> Inverted)
{
    Mode = AMode;
    SetConditions(std::move(Conditions), std::move(Inverted));
}

bool TXJProjectKindRuleExpression::IsTrue()
{
    bool r = true;
    if (!FConds.empty())
        r = Combine(GetConditionCount(), Mode, [this](int i) {
            const auto k = static_cast<std::size_t>(i);
            // Each condition is XORed with its flag, for example a true condition marked inverted
            // counts as false.
            return FConds[k]->Value() != FInvert[k];
        });
    // The handler runs on every call, even with no conditions, and may overturn the combined
    // result before the kind and engine filters apply.
    if (OnEvaluate) OnEvaluate(FCtrl, *FRule, *this, r);
    IXJControlParameters& cp = ControlParameters();
    // A kind or engine outside its enumeration is in no set (Contains answers False beyond the last value).
    return r && ProjectKind.Contains(cp.Get_ProjectKind()) && BuildingKinds.Contains(cp.Get_BuildingKind()) &&
        SimEngines.Contains(KALControlParameters().SimEngine());
}

std::string TXJProjectKindRuleExpression::GetConditionAsString(int Idx) const
{
    if (Idx < 0 || Idx >= GetConditionCount())
        throw plat::EListError("Index de liste hors limites (" + plat::IntToStr(Idx) + ")");
    const auto k = static_cast<std::size_t>(Idx);
    // A condition that is not inverted shows as its bracketed name alone, for example "[X]".
    return std::string(FInvert[k] ? "Not " : "") + "[" + FConds[k]->Name + "]";
}

TXJProjectKindRuleExpression& TXJProjectKindRuleExpressionList::New(TXJControlOption Value)
{
    // Every case shares the list's component and rule, which its OnEvaluate handler receives.
    auto e = std::make_unique<TXJProjectKindRuleExpression>(FCtrl, FRule, this);
    e->Value = Value;
    FItems.push_back(std::move(e));
    return *FItems.back();
}

TXJControlOption TXJProjectKindRuleExpressionList::Evaluate()
{
    // Later cases override earlier ones. For cases A (option set, true), B (coUndefined, true) and
    // C (false), C fails and B is skipped for giving no option, so A's option is returned. Cases
    // before the match are never evaluated.
    for (auto it = FItems.rbegin(); it != FItems.rend(); ++it)
        if ((*it)->IsTrue() && (*it)->Value != coUndefined) return (*it)->Value;
    return coUndefined;
}

TXJProjectKindRuleExpression& TXJProjectKindRuleExpressionList::Items(int Index) const { return ItemAt(FItems, Index); }

// ---- Option rules ---------------------------------------------------------------------------------------

TXJProjectKindRule::TXJProjectKindRule(TXJProjectKindRules* Ctrl, TXJProjectKindRuleList* List)
    : FCtrl(Ctrl), FList(List), FExpressions(std::make_unique<TXJProjectKindRuleExpressionList>(Ctrl, this))
{}

TXJProjectKindRule::~TXJProjectKindRule()
{
    // Only bound controls are told; adapters hold no pointer back to the rule.
    for (const TDependant& d : FDependants)
        if (d.Control) d.Control->RuleDestroyed(this);
}

void TXJProjectKindRule::AddDependant(IXJRuleDependant* Ctrl)
{
    // Null is ignored. Adding the same dependant twice stores two entries.
    if (Ctrl) FDependants.push_back({Ctrl, dynamic_cast<IXJControlOptions*>(Ctrl)});
}

void TXJProjectKindRule::RemoveDependant(IXJRuleDependant* Ctrl)
{
    const auto it =
        std::find_if(FDependants.begin(), FDependants.end(), [Ctrl](const TDependant& d) { return d.Object == Ctrl; });
    // Only the first matching entry is removed.
    if (it == FDependants.end()) throw plat::EListError("Index Out of bound pour RemoveDependant");
    FDependants.erase(it);
}

std::vector<IXJRuleDependant*> TXJProjectKindRule::DependantList() const
{
    std::vector<IXJRuleDependant*> out;
    for (const TDependant& d : FDependants) out.push_back(d.Object);
    return out;
}

void TXJProjectKindRule::AssignControls(const std::vector<IXJRuleDependant*>& Controls)
{
    // Controls before one that raises stay bound. A null entry fails both casts and raises with an
    // empty name.
    for (IXJRuleDependant* d : Controls) {
        if (auto* c = dynamic_cast<IXJControlOptions*>(d)) {
            if (c->Get_ProjectRule()) throw plat::Exception("Le controle " + d->DependantName() + " a déjà une rule !");
            c->Set_ProjectRule(this);
            continue;
        }
        auto* t = dynamic_cast<IXJOptionTarget*>(d);
        // Container adapters are rejected.
        if (t && t->TargetKind() != otkContainer) {
            AddDependant(d);
            continue;
        }
        throw plat::Exception("Les règles ne supporte pas Le controle :" + (d ? d->DependantName() : std::string()));
    }
}

void TXJProjectKindRule::Assign(TXJProjectKindRule& Source)
{
    Name = Source.Name;
    // CurrentValue may first evaluate Source. Expressions, dependants, AlwaysEvaluate and
    // Description are not copied.
    FCurrentValue = Source.CurrentValue();
    DefaultValue = Source.DefaultValue;
    OnChange = Source.OnChange;
    OnEvaluate = Source.OnEvaluate;
}

void TXJProjectKindRule::Evaluate()
{
    if (!AlwaysEvaluate && !HasProject()) return;
    if (m_bValide) return;
    // The default applies when no case gives an option. OnEvaluate then sees, and may replace, the
    // chosen option.
    TXJControlOption v = DefaultValue;
    const TXJControlOption e = FExpressions->Evaluate();
    if (e != coUndefined) v = e;
    if (OnEvaluate) OnEvaluate(FCtrl, *this, v);
    if (v != FCurrentValue) {
        FCurrentValue = v;
        // Valid before the dependants read CurrentValue, so they do not evaluate it again.
        m_bValide = true;
        if (OnChange) OnChange(*this);
        // Iterates a copy, so a dependant that adds or removes itself during its update does not
        // disturb the loop.
        const auto dependants = FDependants;
        for (const TDependant& d : dependants) {
            if (d.Control)
                d.Control->UpdateVisual();
            else if (auto* t = dynamic_cast<IXJOptionTarget*>(d.Object))
                t->ApplyControlOption(FCurrentValue);
        }
    }
    // Marked valid even when unchanged, so no evaluation repeats until Invalidate.
    m_bValide = true;
}

TXJControlOption TXJProjectKindRule::CurrentValue()
{
    // Without a project and AlwaysEvaluate off, the rule stays invalid and this returns the last
    // value (coUndefined at first).
    if (!m_bValide) Evaluate();
    return FCurrentValue;
}

TXJProjectKindRule& TXJProjectKindRuleList::New(const std::string& sName, TXJControlOption DefValue)
{
    auto r = std::make_unique<TXJProjectKindRule>(FCtrl, this);
    r->Name = sName;
    r->DefaultValue = DefValue;
    FItems.push_back(std::move(r));
    return *FItems.back();
}

TXJProjectKindRule* TXJProjectKindRuleList::RuleByName(const std::string& sName) const
{
    for (const auto& r : FItems)
        if (plat::SameText(r->Name, sName)) return r.get();
    return nullptr;
}

void TXJProjectKindRuleList::Evaluate()
{
    // Rules run in creation order; a rule whose handler reads another rule's CurrentValue
    // evaluates that rule early.
    for (const auto& r : FItems) r->Evaluate();
}

void TXJProjectKindRuleList::Invalidate()
{
    for (const auto& r : FItems) r->Invalidate();
}

TXJProjectKindRule& TXJProjectKindRuleList::Items(int Index) const { return ItemAt(FItems, Index); }

// ---- Data rules -----------------------------------------------------------------------------------------

void TXJDataRule::Assign(const TXJDataRule& Source)
{
    Name = Source.Name;
    FCurrentValue = Source.FCurrentValue;
    FNewValue = Source.FNewValue;
    OnChange = Source.OnChange;
    OnEvaluate = Source.OnEvaluate;
}

void TXJDataRule::Evaluate()
{
    if (!HasProject()) return;
    // Starts from FNewValue every time; the handler's changes reach FCurrentValue but never
    // FNewValue.
    plat::Variant v = FNewValue;
    if (OnEvaluate) OnEvaluate(FCtrl, *this, v);
    // The first evaluation always publishes, even when the value equals the initial 0. After
    // Invalidate it publishes again and calls OnChange even for an equal value.
    if (m_bCalculated && v == FCurrentValue) return;
    FCurrentValue = v;
    // Calculated before the handler runs: a handler that raises does not leave the rule asking again at every
    // idle, and one that invalidates the rule asks for exactly one more evaluation.
    m_bCalculated = true;
    if (OnChange) OnChange(*this);
}

void TXJDataRule::Invalidate()
{
    m_bCalculated = false;
    // Sets the component's pending flag, so EvaluateIfNeeded runs at the next idle.
    if (FCtrl) FCtrl->Invalidate();
}

void TXJDataRule::SetNewValue(const plat::Variant& Value)
{
    FNewValue = Value;
    Invalidate();
}

TXJDataRule& TXJDataRuleList::New(const std::string& sName, TXJDataRule::TNotifyEvent Change)
{
    auto r = std::make_unique<TXJDataRule>(FCtrl, this);
    r->Name = sName;
    r->OnChange = std::move(Change);
    FItems.push_back(std::move(r));
    return *FItems.back();
}

TXJDataRule& TXJDataRuleList::RuleByName(const std::string& sName) const
{
    for (const auto& r : FItems)
        if (plat::SameText(r->Name, sName)) return *r;
    // Unlike the option-rule lookup, a missing name raises instead of returning null.
    throw plat::Exception("Data rule inexistante : " + sName);
}

void TXJDataRuleList::Evaluate()
{
    for (const auto& r : FItems) r->Evaluate();
}

void TXJDataRuleList::InvalidateAll()
{
    // Each rule also marks the component pending, so the next idle evaluates once.
    for (const auto& r : FItems) r->Invalidate();
}

TXJDataRule& TXJDataRuleList::Items(int Index) const { return ItemAt(FItems, Index); }

// ---- The component --------------------------------------------------------------------------------------

TXJProjectKindRules::TXJProjectKindRules()
    : FDataRules(std::make_unique<TXJDataRuleList>(this)), FRules(std::make_unique<TXJProjectKindRuleList>(this)),
      FConditions(std::make_unique<TXJConditionList>(true))
{}

TXJProjectKindRules::~TXJProjectKindRules() = default;

void TXJProjectKindRules::Evaluate(bool ForceInvalidate)
{
    if (ForceInvalidate) {
        FConditions->Invalidate();
        FRules->Invalidate();
    }
    // Cleared before the rules run, so a data rule invalidated by a handler during this pass asks
    // for one more evaluation.
    FPending = false;
    // Restored however the evaluation ends: a handler that raises must not leave the window believing an
    // evaluation still runs (it would stop marking edits as modifications).
    struct Guard {
        bool& flag;
        bool old;
        // Keeps the previous flag, so a nested call leaves Evaluating true until the outer
        // evaluation ends.
        explicit Guard(bool& f) : flag(f), old(f) { flag = true; }
        ~Guard() { flag = old; }
    } guard(FEvaluating);
    FDataRules->Evaluate();
    FRules->Evaluate();
}

bool TXJProjectKindRules::EvaluateIfNeeded()
{
    // A request made while evaluating is refused but stays pending, so it runs at a later idle
    // instead of re-entering.
    if (!FPending || FEvaluating) return false;
    Evaluate(true);
    return true;
}
