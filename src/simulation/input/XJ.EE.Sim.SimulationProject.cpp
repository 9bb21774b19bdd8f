/*
 * Builds a simulation project from a project document. It creates the project for one engine and
 * rule set, sets the engine folders, chooses the weather city and loads the document's building
 * variants into each rule's buildings. The current building changes during the load: a successful
 * build leaves it null, and a throw restores the value it had on entry. The shorter overload fills
 * the build settings from the application and its services, and CurrentRuleSet returns the rule
 * set of the last build.
 */
#include "XJ.EE.Sim.SimulationProject.h"

#include "Brel.ProgramInfo.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomRule.h"
#include "TXJKALApplication.h"
#include "TXJParameters.h"
#include "TXMLVocationContainer.h"
#include "XJ.Application.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.Rules.h"
#include "XJ.EE.Sim.WeatherAndPeriod.h"
#include "XJ.EE.Sim.XmlBuildings.h"
#include "XJ.EE.Sim.XmlCells.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.KeyTable.h"

namespace {

// Set first thing in each build, before any check can throw, so it holds the rule set of the last
// attempt even when that attempt failed.
TXJRuleTypes FCurrentRuleSet;

// An empty path stays empty, because appending the delimiter to it would give a root folder.
std::string Folder(const std::string& Path) { return Path.empty() ? Path : plat::IncludeTrailingPathDelimiter(Path); }

// A missing variant throws even when the rule has no building for it; a null building is simply
// skipped.
void Load(TXJProject& Project, IXMLVocationPtr Variant, TXJCustomBuilding* Building, TXJRuleType Rule)
{
    if (!Variant) throw plat::EListError("Variante de bâtiment absente du projet");
    if (Building) LoadBuildingsFromXML(&Project, *Variant, *Building, Rule);
}

}   // namespace

TXJReferenceCity WeatherCityOf(int Number)
{
    // Indexed by weather number 0 to 16. Numbers 0, 1 and 2 all give Montreal, and any number
    // outside 0 to 16 also falls back to Montreal.
    static constexpr TXJReferenceCity kCities[17] = {
        rcMontreal,   rcMontreal,   rcMontreal, rcSherbrooke,    rcOstral,   rcRoberval,
        rcBagotville, rcBaieComeau, rcSeptIles, rcValDor,        rcMirabel,  rcStJovite,
        rcStHubert,   rcGatineau,   rcMontJoli, rcSchefferville, rcSteAgathe};
    return Number >= 0 && Number <= 16 ? kCities[Number] : rcMontreal;
}

TXJRuleTypes CurrentRuleSet() { return FCurrentRuleSet; }

std::unique_ptr<TXJProject> BuildSimulationProject(const TXJSimulationBuild& How, IXJBillingSource* Billing,
                                                   IXMLVocationContainer& Root, TXJBuildingErrorEvent OnError,
                                                   TXJRuleTypes RuleTypes)
{
    FCurrentRuleSet = RuleTypes;
    // An engine past ctDOE22 in enum order throws before any project is created.
    if (How.Engine > ctDOE22) throw plat::ERangeError("Moteur de calcul hors limites");
    TXJCustomBuilding* const entryBuilding = GetCurrentBuilding();
    // Whatever raises leaves no building of a released project current.
    struct TRestore {
        TXJCustomBuilding* Value;
        // Cleared only after the last load. The destructor therefore restores the entry building
        // on every throw and does nothing on success.
        bool Armed = true;
        ~TRestore()
        {
            if (Armed) SetCurrentBuilding(Value);
        }
    } restore{entryBuilding};

    auto project = XJCreate<TXJProject>(ptNewConstruction, TXJCalcTypes{How.Engine}, RuleTypes);
    project->OnBuildingError = std::move(OnError);
    // The language is set only when asked for; otherwise the project keeps its own.
    if (!How.KeepLanguage) project->SetLanguage(How.Language);
    project->SetEraseBeforeFiles(false);

    TXJCustomCalculation* calc = project->Calculations().CalculationOfType(How.Engine);
    // A project that lacks a calculation for the requested engine raises the same range error.
    if (!calc) throw plat::ERangeError("Moteur de calcul hors limites");
    TXJRules& rules = calc->Rules();
    // The first rule in this order that the set holds and the calculation has makes its building
    // current. DOVAS uses its reference building, and XJNC, XJnecb and DOV use their proposed
    // building. A set with only NARU or NARU2 throws here.
    if (RuleTypes.Contains(rtDovAS) && rules.DOVAS())
        SetCurrentBuilding(rules.DOVAS()->Breference());
    else if (RuleTypes.Contains(rtXJnc) && rules.XJNC())
        SetCurrentBuilding(rules.XJNC()->Bproposed());
    else if (RuleTypes.Contains(rtXJnecb) && rules.XJnecb())
        SetCurrentBuilding(rules.XJnecb()->Bproposed());
    else if (RuleTypes.Contains(rtDov) && rules.DOV())
        SetCurrentBuilding(rules.DOV()->Bproposed());
    else
        throw plat::Exception("Règle de calcul non prévue");

    project->SetPathLIB(How.ProgramFolder);
    project->SetPathEXE(How.ProgramFolder);
    project->SetPathDATA(How.ProgramFolder);
    const std::pair<TXJCalculationType, std::string> engines[] = {
        {ctDOE2, How.Doe2Path}, {ctEPlus, How.EplusPath}, {ctDOE22, How.Doe22Path}};
    // Each engine with a non-empty path gets it, with a trailing delimiter, as both its
    // calculation and its result folder. An engine with an empty path keeps its folders as they
    // were.
    for (const auto& [engine, path] : engines)
        if (!path.empty()) {
            project->SetPathCAL(engine, Folder(path));
            project->SetPathRES(engine, Folder(path));
        }

    LoadEngineLibraries();
    SetEngineProjectType(true);
    project->InitVar();

    IXMLVocationListPtr variants = Root.Get_VocationItem();
    // Variant 0 is the reference building, and its index gives the project's vocation.
    IXMLVocationPtr reference = variants->Get_Item(0);
    if (!reference) throw plat::EListError("Variante de bâtiment absente du projet");
    project->SetBuildingVocation(GetBuildingVocationFromID(std::uint16_t(reference->Get_Index())));
    // The document is only read: a section or a cell it lacks reads as an empty one and is not added.
    auto study = reference->FindChildNode(tags::vocation::Etude);
    auto dov = FindChildAs<plat::TXMLNode>(FindChildAs<plat::TXMLNode>(&Root, tags::root::Project), tags::project::DOV);
    const int custom = CellInteger(dov.get(), tags::dovProject::CustomWeatherData);
    // A positive custom weather number in the document's DOV section comes first: 3 gives
    // rcSherbrooke, and anything above 16 gives Montreal.
    if (custom > 0) {
        project->SetReferenceCity(WeatherCityOf(custom));
    } else {
        const int w = CellInteger(study.get(), tags::etude::WeatherData);
        // A study weather number of -1 or -3 to -16 is negated into a city, so -5 gives
        // rcRoberval. Any other value, -2 and 0 included, sets Montreal first and then prepares
        // the weather and period with the billing source.
        if (w >= -16 && w <= -1 && w != -2) {
            project->SetReferenceCity(WeatherCityOf(-w));
        } else {
            project->SetReferenceCity(rcMontreal);
            TXJWeatherPreparation weather;
            weather.Billing = Billing;
            weather.Engine = How.Engine;
            weather.Torva = How.Torva;
            weather.ProjectFileName = How.ProjectFileName;
            weather.Notice = How.Notice;
            PrepareWeatherAndPeriod(weather, *project, Root);
        }
    }
    project->SetElectricUtility(
        GetElectricUtilityFromID(std::uint16_t(CellInteger(study.get(), tags::etude::DistributionNetwork))));
    project->SetAzimuth(CellDouble(study.get(), tags::etude::BldgAzimuth));

    // Variant 1 may be null. Only NARU and NARU2 load it, and Load then throws.
    IXMLVocationPtr proposed = variants->Get_Item(1);
    // DOVAS loads the reference variant into its proposed building, while its reference building
    // was made current above.
    if (RuleTypes.Contains(rtDovAS) && rules.DOVAS()) Load(*project, reference, rules.DOVAS()->Bproposed(), rtDovAS);
    if (RuleTypes.Contains(rtXJnc) && rules.XJNC()) {
        Load(*project, reference, rules.XJNC()->Breference(), rtXJnc);
        Load(*project, reference, rules.XJNC()->Bproposed(), rtXJnc);
    }
    if (RuleTypes.Contains(rtXJnecb) && rules.XJnecb()) {
        Load(*project, reference, rules.XJnecb()->Breference(), rtXJnecb);
        Load(*project, reference, rules.XJnecb()->Bproposed(), rtXJnecb);
    }
    if (RuleTypes.Contains(rtDov) && rules.DOV()) Load(*project, reference, rules.DOV()->Bproposed(), rtDov);
    // NARU loads the reference variant into its reference building and variant 1 into its proposed
    // one.
    if (RuleTypes.Contains(rtNaru) && rules.NARU()) {
        Load(*project, reference, rules.NARU()->Breference(), rtNaru);
        Load(*project, proposed, rules.NARU()->Bproposed(), rtNaru);
    }
    if (RuleTypes.Contains(rtNaru2) && rules.NARU2()) {
        // The second proposed building is reached through TXJNaru2Rule. Both proposed buildings
        // take variant 1.
        auto* naru2 = static_cast<TXJNaru2Rule*>(rules.NARU2());
        Load(*project, reference, naru2->Breference(), rtNaru2);
        Load(*project, proposed, naru2->Bproposed(), rtNaru2);
        Load(*project, proposed, naru2->Bproposed2(), rtNaru2);
    }
    // Disarms the restore, so a successful build ends with no current building instead of the
    // entry one.
    restore.Armed = false;
    SetCurrentBuilding(nullptr);
    return project;
}

std::unique_ptr<TXJProject> BuildSimulationProject(IXJBillingSource* Billing, IXMLVocationContainer& Root,
                                                   TXJBuildingErrorEvent OnError, TXJRuleTypes RuleTypes)
{
    TXJSimulationBuild how;
    TXJKALApplication& services = KALApplication();
    // The engine and its three paths come from the services' current calculation and parameters,
    // and the library, executable and data folders all use the program folder.
    how.Engine = services.CurrentCalculation();
    how.ProgramFolder = ProgramFolder();
    how.Doe2Path = services.Parameters().DOEPath();
    how.EplusPath = services.Parameters().EPLUSPath();
    how.Doe22Path = services.Parameters().DOE22Path();
    // With an application, it supplies the Torva flag, a notice shown as an information dialog,
    // and French or English. Any other language, or no application at all, keeps the project's
    // language.
    if (TVeltaApplication* app = GetVeltaApplication()) {
        how.Torva = app->App() == vaaNUV_TORVA;
        how.Notice = [app](const std::string& Msg) { app->ShowDialogInformation(Msg); };
        switch (app->LanguageID()) {
        case blFR: how.Language = lgFrench; break;
        case blEN: how.Language = lgEnglish; break;
        default: how.KeepLanguage = true;
        }
    } else {
        how.KeepLanguage = true;
    }
    // The open project's file name, when there is one, goes only to the weather preparation.
    if (IXJProjectContainer* open = services.Project()) how.ProjectFileName = open->FileName();
    return BuildSimulationProject(how, Billing, Root, std::move(OnError), RuleTypes);
}
