#pragma once
// What the project services and their calculations need of the simulation input: the conversion of a family
// project document into the simulation model and of the results back into the document. The simulation input
// implements it and installs itself at start-up; until then the accessor answers none and the calculation
// path reports that no conversion is available.
#include <memory>

#include "TXJMsgValidationList.h"   // TXJBuildingErrorEvent
#include "TXJProject.h"   // TXJRuleTypes
#include "XJ.EE.XML.Interfaces.h"

class IXJSimulationInput {
public:
    virtual ~IXJSimulationInput() = default;

    // The simulation project built from the reference and proposed variants of ProjectRoot: its own
    // TXJProject (a new construction with the rule set of the project kind and the engine of the current
    // calculation), OnBuildingError set to Handler, language, folders and libraries initialised (InitVar).
    // A rule type the conversion does not know raises "Règle de calcul non prévue".
    virtual std::unique_ptr<TXJProject> BuildSimulationProject(const IXMLVocationContainerPtr& TemplateRoot,
                                                               const IXMLVocationContainerPtr& ProjectRoot,
                                                               TXJBuildingErrorEvent Handler,
                                                               TXJRuleTypes RuleTypes) = 0;
    // Once per process: the engine libraries from the program's resources (the TORVA member's way).
    virtual void LoadEngineLibraries() = 0;
    // The two studies into the project, and the study's financial aid brought up to date.
    virtual void LoadStudyIntoProject(TXJProject& Project, const IXMLEtudeContainerPtr& ReferenceStudy,
                                      const IXMLEtudeContainerPtr& ProposedStudy) = 0;
    virtual void UpdateStudyFinancialAid(TXJProject& Project, const IXMLVocationContainerPtr& ProjectRoot) = 0;
    // The simulation results of both buildings written back into the document; False when the document
    // received none (an engine whose results it does not take).
    virtual bool StoreSimulationResults(TXJProject& Project, const IXMLVocationContainerPtr& ProjectRoot) = 0;
};

// The installed conversion (non-owning; nullptr detaches), or none.
void SetSimulationInput(IXJSimulationInput* Value);
IXJSimulationInput* GetSimulationInput();
// The installed conversion; eKALException "La conversion du projet pour la simulation n'est pas disponible."
// when there is none.
IXJSimulationInput& RequireSimulationInput();
