/*
 * Puts the simulation project, study, financial aid and results functions behind the
 * IXJSimulationInput interface through one file-local instance. InstallSimulationInput registers
 * that instance. UninstallSimulationInput removes it only while it is still the registered one.
 * Each method checks its document roots and the application's services before it delegates, and
 * returns quietly, or returns false, when one is missing.
 */
#include "XJ.EE.Sim.SimulationInput.h"

#include "IXJSimulationInput.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomRule.h"
#include "TXJKALApplication.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.SimulationProject.h"
#include "XJ.EE.Sim.StoreResults.h"
#include "XJ.EE.Sim.StudyAid.h"
#include "XJ.EE.Sim.WeatherAndPeriod.h"

namespace {

// The document a node belongs to, bound as the family's root; none outside one.
IXMLVocationContainerPtr RootOf(const std::shared_ptr<plat::TXMLNode>& Node)
{
    // Walks the parent links up to the topmost node. The cast gives null when that node is not a
    // vocation container, and callers take that as having no document.
    std::shared_ptr<plat::TXMLNode> top = Node;
    while (top && top->ParentNode()) top = top->ParentNode();
    return plat::IntfCast<IXMLVocationContainer>(top);
}

class TXJSimulationInput final : public IXJSimulationInput {
public:
    std::unique_ptr<TXJProject> BuildSimulationProject(const IXMLVocationContainerPtr& /*TemplateRoot*/,
                                                       const IXMLVocationContainerPtr& ProjectRoot,
                                                       TXJBuildingErrorEvent Handler, TXJRuleTypes RuleTypes) override
    {
        // The billing histories are the document's own.
        auto billing = DocumentBillingSource(*ProjectRoot);
        // The template root is ignored, and the engine and its paths come from the application
        // services. The local billing source lives until the return, so it outlives the raw
        // pointer handed on.
        return ::BuildSimulationProject(billing.get(), *ProjectRoot, std::move(Handler), RuleTypes);
    }
    void LoadEngineLibraries() override { ::LoadEngineLibraries(); }
    void LoadStudyIntoProject(TXJProject& Project, const IXMLEtudeContainerPtr& ReferenceStudy,
                              const IXMLEtudeContainerPtr& ProposedStudy) override
    {
        // Without a reference study nothing is loaded, even when a proposed study is given.
        if (!ReferenceStudy) return;
        // The root handed on is the reference study's own document, so a study outside any
        // container is skipped.
        IXMLVocationContainerPtr root = RootOf(ReferenceStudy);
        if (!root) return;
        ::LoadStudyIntoProject(Project, KALApplication().CurrentCalculation(), *root, *ReferenceStudy,
                               ProposedStudy.get());
    }
    void UpdateStudyFinancialAid(TXJProject& /*Project*/, const IXMLVocationContainerPtr& ProjectRoot) override
    {
        TXJKALApplication& services = KALApplication();
        // Nothing is updated without an open project on the services, even when the root is given.
        if (!ProjectRoot || !services.Project()) return;
        ::UpdateStudyFinancialAid(*ProjectRoot, services.CurrentCalculation(), services.ProjectKind(),
                                  services.IsProjectLoading());
    }
    bool StoreSimulationResults(TXJProject& Project, const IXMLVocationContainerPtr& ProjectRoot) override
    {
        if (!ProjectRoot) return false;
        const TXJCalculationType engine = KALApplication().CurrentCalculation();
        const TXJRuleTypes rules = CurrentRuleSet();
        if (::StoreSimulationResults(Project, *ProjectRoot, engine, rules)) return true;
        // The store answers for the DOE-2.1E results; a good EnergyPlus run has its DOV results written first.
        TXJCustomCalculation* calc = Project.Calculations().CalculationOfType(engine);
        TXJCustomRule* dov = calc ? calc->Rules().DOV() : nullptr;
        // Reached only when the store fails. The answer is true only for an EnergyPlus engine with
        // DOV in the rule set, a proposed DOV building and a calculation that ran; otherwise the
        // store's failure is passed on.
        return engine == ctEPlus && rules.Contains(rtDov) && dov && dov->Bproposed() && calc->RunOK();
    }
};

// The one instance that install and uninstall compare against; it lasts as long as the program.
TXJSimulationInput Instance;

}   // namespace

void InstallSimulationInput() { SetSimulationInput(&Instance); }

void UninstallSimulationInput()
{
    // Another registered input is left in place.
    if (GetSimulationInput() == &Instance) SetSimulationInput(nullptr);
}
