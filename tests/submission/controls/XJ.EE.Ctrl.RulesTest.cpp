// The project-kind rules component: conditions, cases, option rules and their dependants, data rules, the
// evaluating state, and one evaluation per idle however many changes came before it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "CtrlTestSupport.h"
#include "TestSupport.h"
#include "XJ.EE.Ctrl.Rules.h"

namespace {

// Each test gets its own TXJProjectKindRules, so conditions, rules and data rules registered in
// one test never carry into the next.
class RulesTest : public CtrlFixture {
protected:
    TXJProjectKindRules Rules;

    // Registers a condition whose handler reports the caller's bool and counts each call, so a
    // test can flip the outcome between evaluations and check how often the rules asked; both are
    // captured by reference and must outlive every evaluation of Rules.
    TXJCondition& Counted(const std::string& name, bool& value, int& calls)
    {
        return Rules.Conditions().New(name, [&value, &calls](TXJCondition&, bool& v) {
            ++calls;
            v = value;
        });
    }
};

// An action adapter as a window gives one.
class FakeAction : public IXJOptionTarget {
public:
    std::string DependantName() const override { return "actSave"; }
    TXJOptionTargetKind TargetKind() const override { return otkAction; }
    // Keeps the look GetActionOptionLook derives from the option and counts each call, so tests
    // can check both what the action was given and how often the rules touched it.
    void ApplyControlOption(TXJControlOption Option) override
    {
        Look = GetActionOptionLook(Option);
        ++Applied;
    }
    // Default-constructed until the first ApplyControlOption.
    TXJActionLook Look;
    int Applied = 0;
};

// A dependant of the container kind that ignores options; it shows that AssignControls refuses
// containers while AddDependant takes them.
class FakeContainer : public IXJOptionTarget {
public:
    // This name appears in the refusal message checked by the AssignControls test.
    std::string DependantName() const override { return "pnlSites"; }
    TXJOptionTargetKind TargetKind() const override { return otkContainer; }
    void ApplyControlOption(TXJControlOption) override {}
};

TEST_F(RulesTest, RuleWithoutCaseTakesItsDefaultOnlyWithAProjectOrAlways)
{
    // A rule with no case: with no project and no AlwaysEvaluate, an evaluation leaves it at
    // coUndefined.
    TXJProjectKindRule& r = Rules.Rules().New("Save", coNotUsed);
    Rules.Evaluate(true);
    EXPECT_EQ(r.CurrentValue(), coUndefined);   // no project and not always evaluated: untouched
    r.AlwaysEvaluate = true;
    Rules.Evaluate(true);
    EXPECT_EQ(r.CurrentValue(), coNotUsed);
    // Created after the earlier evaluations and never set to AlwaysEvaluate, so reaching coFreezed
    // shows that the open project alone brings it to its default.
    TXJProjectKindRule& other = Rules.Rules().New("Report", coFreezed);
    OpenProject();
    Rules.Evaluate(true);
    EXPECT_EQ(other.CurrentValue(), coFreezed);
}

TEST_F(RulesTest, LastHoldingCaseWinsAndKindsRestrictCases)
{
    OpenProject();
    // Default coNormal; the first case, coFreezed, holds for every kind and the second, coHidden,
    // only for bkProposed. With bkReference only the first holds, giving coFreezed; with
    // bkProposed both hold and the later one wins, giving coHidden.
    TXJProjectKindRule& r = Rules.Rules().New("AddSitePhase", coNormal);
    r.Expressions().New(coFreezed);
    TXJProjectKindRuleExpression& proposedOnly = r.Expressions().New(coHidden);
    proposedOnly.BuildingKinds = {bkProposed};
    CP().Set_BuildingKind(bkReference);
    Rules.Evaluate(true);
    EXPECT_EQ(r.CurrentValue(), coFreezed);
    CP().Set_BuildingKind(bkProposed);
    Rules.Evaluate(true);
    EXPECT_EQ(r.CurrentValue(), coHidden);
    // Restricting the second case to pkExistingBuilding while the project is pkNewConstruction
    // makes it fail, so the earlier case gives coFreezed again.
    proposedOnly.ProjectKind = {pkExistingBuilding};
    CP().Set_ProjectKind(pkNewConstruction);
    Rules.Evaluate(true);
    EXPECT_EQ(r.CurrentValue(), coFreezed);
    // A case giving no option is passed over.
    r.Expressions().New(coUndefined);
    // The coUndefined case is last and holds, yet the value stays with the earlier case.
    Rules.Evaluate(true);
    EXPECT_EQ(r.CurrentValue(), coFreezed);
}

TEST_F(RulesTest, ConditionsCombineWithInversionAndMode)
{
    OpenProject();
    bool a = true, b = false;
    int ca = 0, cb = 0;
    TXJCondition& A = Counted("A", a, ca);
    TXJCondition& B = Counted("B", b, cb);
    TXJProjectKindRule& r = Rules.Rules().New("R", coNotUsed);
    TXJProjectKindRuleExpression& e = r.Expressions().New(coNormal);
    // clmAnd over A and B, with B inverted by the second flag: a=true and b=false give true AND
    // NOT false, so the case holds and the rule takes coNormal. With b=true, NOT B is false, the
    // case fails, and the rule falls back to its default coNotUsed.
    e.SetConditionsAndMode(clmAnd, {&A, &B}, {false, true});
    Rules.Evaluate(true);
    EXPECT_EQ(r.CurrentValue(), coNormal);
    b = true;
    Rules.Evaluate(true);
    EXPECT_EQ(r.CurrentValue(), coNotUsed);
    // Inversion shows as "Not " before the bracketed name; the index follows the order given to
    // SetConditionsAndMode.
    EXPECT_EQ(e.GetConditionAsString(1), "Not [B]");
    EXPECT_EQ(e.GetConditionAsString(0), "[A]");

    // One condition with two inversion flags is refused: both lists must have the same length.
    EXPECT_EQ(ErrorOf([&] { e.SetConditions({&A}, {false, true}); }), "Arrays not the same size");
    e.SetConditionsAndMode(clmUndefined, {&A, &B}, {false, false});
    // clmUndefined is accepted when set but refused at evaluation, and Evaluating is cleared after
    // that throw.
    EXPECT_EQ(ErrorOf([&] { Rules.Evaluate(true); }), "Pas de mode pour la liste de conditions");
    EXPECT_FALSE(Rules.Evaluating());
    EXPECT_EQ(ErrorOf([&] { Rules.Conditions().ByName("Absent"); }), "Conditions inexistantes : Absent");
    // ByName ignores case: "a" finds the condition registered as "A".
    EXPECT_EQ(&Rules.Conditions().ByName("a"), &A);
}

TEST_F(RulesTest, EvaluatingTwiceWithoutInvalidationAsksConditionsOnceAndTouchesDependantsOnce)
{
    OpenProject();
    bool can = true;
    int calls = 0;
    TXJCondition& c = Counted("CanSave", can, calls);
    TXJProjectKindRule& r = Rules.Rules().New("Save", coNotUsed);
    r.Expressions().New(coNormal).SetConditions({&c}, {false});
    FakeAction action;
    FakeControl field("edTitre");
    r.AssignControls({&action, &field});
    // The second unforced evaluation finds nothing invalidated, so the condition is asked once and
    // each dependant is touched once.
    Rules.Evaluate(false);
    Rules.Evaluate(false);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(action.Applied, 1);
    EXPECT_TRUE(action.Look.Enabled);
    EXPECT_EQ(field.Refreshes, 1);
    EXPECT_EQ(field.Shown, coNormal);
    // A forced evaluation asks again, and touches the dependants only when the value changes.
    Rules.Evaluate(true);
    // The forced run asks the condition again, but the value is still coNormal, so Applied stays
    // at 1.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(action.Applied, 1);
    can = false;
    // With the condition false the case fails and the rule falls back to coNotUsed: the action is
    // disabled but stays visible, and the field shows coNotUsed.
    Rules.Evaluate(true);
    EXPECT_EQ(action.Applied, 2);
    EXPECT_FALSE(action.Look.Enabled);
    EXPECT_TRUE(action.Look.Visible);
    EXPECT_EQ(field.Shown, coNotUsed);
}

TEST_F(RulesTest, AssignControlsRefusesASecondRuleAndUnsupportedObjects)
{
    TXJProjectKindRule& r1 = Rules.Rules().New("R1", coNormal);
    TXJProjectKindRule& r2 = Rules.Rules().New("R2", coNormal);
    FakeControl field("edVille");
    r1.AssignControls({&field});
    // The rule is recorded on the control itself, which is how a second assignment is detected.
    EXPECT_EQ(field.Get_ProjectRule(), &r1);
    EXPECT_EQ(ErrorOf([&] { r2.AssignControls({&field}); }), "Le controle edVille a déjà une rule !");
    FakeContainer panel;
    EXPECT_EQ(ErrorOf([&] { r2.AssignControls({&panel}); }), "Les règles ne supporte pas Le controle :pnlSites");
    // The same panel that AssignControls refused is taken by AddDependant.
    r2.AddDependant(&panel);   // containers follow a rule through AddDependant
    EXPECT_EQ(r2.DependantList().size(), 1u);
    // Removing a dependant the rule never had raises rather than being ignored.
    EXPECT_EQ(ErrorOf([&] { r1.RemoveDependant(&panel); }), "Index Out of bound pour RemoveDependant");
    // Moving the control to another rule leaves the first one.
    field.Set_ProjectRule(&r2);
    EXPECT_TRUE(r1.DependantList().empty());
    // r2 now holds both the panel and the field.
    EXPECT_EQ(r2.DependantList().size(), 2u);
}

TEST_F(RulesTest, ARuleThatGoesAwayIsForgottenByItsControls)
{
    FakeControl field("edNom");
    {
        // The rules component lives in an inner scope so the effect of its destruction on the
        // field can be checked.
        TXJProjectKindRules local;
        local.Rules().New("R", coHidden).AssignControls({&field});
        EXPECT_NE(field.Get_ProjectRule(), nullptr);
    }
    // Destroying the component clears the rule the field pointed to.
    EXPECT_EQ(field.Get_ProjectRule(), nullptr);
    field.UpdateVisual();
    // With no rule, a refresh shows the field as coNormal.
    EXPECT_EQ(field.Shown, coNormal);
}

TEST_F(RulesTest, ActionRuleWithAnUnsupportedOptionRaisesToTheCaller)
{
    TXJProjectKindRule& r = Rules.Rules().New("R", coToBeCompute);
    r.AlwaysEvaluate = true;
    FakeAction action;
    r.AssignControls({&action});
    // Without a project, AlwaysEvaluate gives the rule its default coToBeCompute, which an action
    // cannot show, so applying it raises out of Evaluate.
    EXPECT_EQ(ErrorOf([&] { Rules.Evaluate(true); }), "ControlOption non supporté pour une action !!");
    EXPECT_FALSE(Rules.Evaluating());
}

TEST_F(RulesTest, DataRuleInvalidatedThreeTimesChangesOncePerIdle)
{
    int recalculations = 0;
    TXJDataRule& aid = Rules.DataRules().New("CalculateFinancialAid", [&](TXJDataRule&) { ++recalculations; });
    // No project: nothing happens.
    aid.Invalidate();
    // Without a project, EvaluateIfNeeded still reports that it ran the pending work, but the data
    // rule's handler is not called.
    EXPECT_TRUE(Rules.EvaluateIfNeeded());
    EXPECT_EQ(recalculations, 0);

    OpenProject();
    // Three invalidations before the idle make one pending evaluation and one recalculation.
    aid.Invalidate();
    aid.Invalidate();
    aid.Invalidate();
    EXPECT_TRUE(Rules.EvaluationPending());
    EXPECT_TRUE(Rules.EvaluateIfNeeded());
    EXPECT_EQ(recalculations, 1);
    // The next idle has nothing to do.
    EXPECT_FALSE(Rules.EvaluateIfNeeded());
    // Even a forced Evaluate does not run a data rule that has not been invalidated.
    Rules.Evaluate(true);
    EXPECT_EQ(recalculations, 1);
    // A new value is published once; the same value again is not, unless invalidated.
    aid.SetNewValue(plat::Variant(5));
    // SetNewValue with a changed value makes one recalculation and keeps 5 as the current value.
    Rules.EvaluateIfNeeded();
    EXPECT_EQ(recalculations, 2);
    EXPECT_EQ(aid.CurrentValue(), plat::Variant(5));
    Rules.Evaluate(false);
    EXPECT_EQ(recalculations, 2);
    EXPECT_EQ(ErrorOf([&] { Rules.DataRules().RuleByName("Autre"); }), "Data rule inexistante : Autre");
    // RuleByName ignores case, as ByName does for conditions.
    EXPECT_EQ(&Rules.DataRules().RuleByName("calculatefinancialaid"), &aid);
}

TEST_F(RulesTest, EvaluatingIsRestoredWhenARuleHandlerRaises)
{
    OpenProject();
    bool seenEvaluating = false;
    TXJDataRule& d = Rules.DataRules().New("D", [&](TXJDataRule&) {
        // While a data rule's handler runs, Evaluating reports true.
        seenEvaluating = Rules.Evaluating();
        throw std::runtime_error("panne");
    });
    d.Invalidate();
    // The handler's exception escapes EvaluateIfNeeded, and Evaluating is reset afterwards.
    EXPECT_THROW(Rules.EvaluateIfNeeded(), std::runtime_error);
    EXPECT_TRUE(seenEvaluating);
    EXPECT_FALSE(Rules.Evaluating());
    // The failed run does not come back at every idle.
    EXPECT_FALSE(Rules.EvaluateIfNeeded());

    TXJProjectKindRule& r = Rules.Rules().New("R", coNormal);
    // A rule's OnEvaluate that throws plat::Exception also escapes Evaluate, and Evaluating is
    // cleared.
    r.OnEvaluate = [](TXJProjectKindRules*, TXJProjectKindRule&, TXJControlOption&) { throw plat::Exception("x"); };
    EXPECT_THROW(Rules.Evaluate(true), plat::Exception);
    EXPECT_FALSE(Rules.Evaluating());
}

TEST_F(RulesTest, HandlersHaveTheLastWord)
{
    OpenProject();
    TXJProjectKindRule& r = Rules.Rules().New("R", coNormal);
    TXJProjectKindRuleExpression& e = r.Expressions().New(coHidden);
    // The case's OnEvaluate overrides its outcome: setting t to false makes the coHidden case
    // fail, so the rule keeps its default coNormal.
    e.OnEvaluate = [](TXJProjectKindRules*, TXJProjectKindRule&, TXJProjectKindRuleExpression&, bool& t) { t = false; };
    int changes = 0;
    r.OnChange = [&](TXJProjectKindRule&) { ++changes; };
    Rules.Evaluate(true);
    EXPECT_EQ(r.CurrentValue(), coNormal);
    // The rule's OnEvaluate has the last word over its cases. The sender is the rules component,
    // which is non-null here, so the rule takes coPrescribed.
    r.OnEvaluate = [](TXJProjectKindRules* sender, TXJProjectKindRule&, TXJControlOption& v) {
        v = sender ? coPrescribed : coError;
    };
    Rules.Evaluate(true);
    EXPECT_EQ(r.CurrentValue(), coPrescribed);
    // Two changes: from coUndefined to coNormal, then from coNormal to coPrescribed.
    EXPECT_EQ(changes, 2);

    // A data rule can be made with no handler. Its OnEvaluate then sets the value it publishes, 42
    // here.
    TXJDataRule& d = Rules.DataRules().New("D", nullptr);
    d.OnEvaluate = [](TXJProjectKindRules*, TXJDataRule&, plat::Variant& v) { v = plat::Variant(42); };
    d.Invalidate();
    Rules.EvaluateIfNeeded();
    EXPECT_EQ(d.CurrentValue(), plat::Variant(42));
}

}   // namespace
