#pragma once
// The simulation project of a family project document: the engine calculation and rules of a run, folders,
// language, weather city (or the custom weather), utility and azimuth, then one model building per rule and
// building variant. Module state: the rule set of the last build, which the writing of results reads.
#include <memory>
#include <string>

#include "TXJMsgValidationList.h"   // TXJBuildingErrorEvent
#include "TXJProject.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.EE.XML.Interfaces.h"

class IXJBillingSource;
struct TXJWeatherPreparation;

// The reference city of a weather number of the document (1 to 16; any other: Montréal).
TXJReferenceCity WeatherCityOf(int Number);

// What the build takes from the running application; the overload without it asks the application.
struct TXJSimulationBuild {
    TXJCalculationType Engine = ctDOE2;
    // The program's folder, with its trailing delimiter.
    std::string ProgramFolder;
    // The engine folders of the parameters (DOE-2.1E, EnergyPlus, DOE-2.2); empty keeps the program's.
    std::string Doe2Path, EplusPath, Doe22Path;
    // Both the model's language and the weather preparation's member, folder and notice.
    TXJLanguage Language = lgFrench;
    bool KeepLanguage = false;
    bool Torva = false;
    std::string ProjectFileName;
    std::function<void(const std::string&)> Notice;
};

// The project of Root's variants for RuleTypes; raises "Règle de calcul non prévue" without a rule that
// fills buildings from the reference variant, a range error for an unknown engine. On any failure the
// project is released and the current building is what it was before the call; after a build it is none.
std::unique_ptr<TXJProject> BuildSimulationProject(const TXJSimulationBuild& How, IXJBillingSource* Billing,
                                                   IXMLVocationContainer& Root, TXJBuildingErrorEvent OnError,
                                                   TXJRuleTypes RuleTypes);
std::unique_ptr<TXJProject> BuildSimulationProject(IXJBillingSource* Billing, IXMLVocationContainer& Root,
                                                   TXJBuildingErrorEvent OnError, TXJRuleTypes RuleTypes);

// The rule types of the last build.
TXJRuleTypes CurrentRuleSet();
