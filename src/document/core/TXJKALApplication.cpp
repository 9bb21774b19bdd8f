/*
 * Holds the application-wide services of the program: it reads installation markers and the
 * command line, loads the project template, hints, choice lists and engine libraries from the
 * installation folder, and opens and closes project containers through a factory. A simulation
 * model is made lazily by Engine() and is finished only after InitMoteur has loaded the libraries,
 * whichever of the two runs first. Project, kind and display state are mirrored into
 * ControlParameters so the XML layer sees what the application sees. One instance, created by
 * CreateKALApplication and reached through KALApplication(), also answers the project root through
 * TKALRootHost. The instance also provides nesting counters, a cursor stack, help lookup and a
 * last-chance exception handler that tries to save a recovery copy before ending the program.
 */
#include "TXJKALApplication.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "Brel.Debug.h"
#include "Brel.ProgramInfo.h"
#include "IXJSimulationInput.h"
#include "Plat.Debug.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.Startup.h"
#include "Plat.Text.h"
#include "Plat.UIServices.h"
#include "Plat.XmlDocument.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomRule.h"
#include "TXJInputFile.h"
#include "TXJParameters.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "XJ.Application.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.HelpLinks.h"
#include "XJ.EE.Sim.DOE22.Types.h"
#include "XJ.EE.Sim.Doe2.Types.h"
#include "XJ.EE.Sim.Eplus.Types.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Registration.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.ControlParameters.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.XML.uValidation.h"
#include "XJ.EE.kallib.XmlFiles.h"
#include "XJ.EE.kallib.h"
#include "XJ.Localization.h"
#include "XJ.typesunit.h"

namespace {

// The single application object; empty until CreateKALApplication runs and again after
// FreeKALApplication.
std::unique_ptr<TXJKALApplication> Instance;
// Set only when std::atexit accepted the handler, so a failed registration is tried again on the
// next CreateKALApplication call.
bool ExitHandlerRegistered = false;

// Looks the caption up through the localizer, so the text follows the current language.
std::string Caption(const TXJCaption& C) { return GetLocalizer().GetRessString(&C); }

// Modal error dialog with a single OK button; every error path in this file reports through it.
void ErrorBox(const std::string& Msg) { FrameMessageDlg(Msg, plat::mtError, {plat::mbOK}, 0); }

// The help folder's contents page.
constexpr const char* HelpContentsPage = "index.html";

}   // namespace

// ---------------------------------------------------------------------------------------------------------

std::string FormatSimulationTime(std::int64_t Milliseconds)
{
    // Negative durations are shown as zero. Example: 125430 ms gives 125430/60000 = 2 minutes,
    // (125430/1000)%60 = 125%60 = 5 seconds and 125430%1000 = 430 milliseconds.
    if (Milliseconds < 0) Milliseconds = 0;
    const std::int64_t minutes = Milliseconds / 60000;
    const std::int64_t seconds = (Milliseconds / 1000) % 60;
    // Seconds are taken modulo 60 because whole minutes are already counted above; milliseconds
    // are the remainder below one second.
    const std::int64_t millis = Milliseconds % 1000;
    return "Temps de simulation: " + std::to_string(minutes) + " minutes, " + std::to_string(seconds) +
        " secondes et " + std::to_string(millis) + " millisecondes";
}

// Returns the full path of a newly created, empty file, or an empty string when none could be
// reserved; the caller owns the file and must fill it or delete it.
std::string ReserveRecoveryFileName(const std::string& Folder, const std::string& BaseName,
                                    const std::string& Extension)
{
    const std::string dir = plat::IncludeTrailingPathDelimiter(Folder);
    // With BaseName "Recup" the names tried are Recup, Recup1, Recup2 and so on up to Recup9999,
    // each followed by Extension; the first free one wins.
    for (int n = 0; n < 10000; ++n) {
        const std::string name = dir + BaseName + (n == 0 ? std::string() : std::to_string(n)) + Extension;
        // "x": created here or not at all, so an existing copy is never taken.
        if (std::FILE* f = std::fopen(name.c_str(), "wx")) {
            std::fclose(f);
            return name;
        }
        // Only "already exists" moves on to the next number; any other failure, such as a missing
        // folder or no write access, gives up at once.
        if (errno != EEXIST) return std::string();
    }
    // All 10000 names are taken.
    return std::string();
}

// ---------------------------------------------------------------------------------------------------------
// Creation and destruction

TXJKALApplication::TXJKALApplication()
{
    // The help file path is built from the program folder, so the help lookup does not depend on
    // the current directory.
    FApplicationPath = ProgramFolder();
    FHelpFile = FApplicationPath + std::string(HelpFileName);
    // The marker files decide which modes this installation may use; each permission is copied
    // before any mode is switched on.
    const TXJMarkerFilePresence markers = TestMarkerFiles(ProgramFileName());
    FAdminModeAllowed = markers.AdminModeAllowed;
    FPreValidationAllowed = markers.PreValidationAllowed;
    FValidationModeAllowed = markers.ValidationModeAllowed;
    FDerogationAllowed = markers.DerogationAllowed;
    FValidationMode = false;
    // Admin mode starts on exactly when the installation allows it; validation mode always starts
    // off.
    FAdminMode = FAdminModeAllowed;
    // Reads the command line before the parameters are created, so it only sets the auto-load path
    // and the /CAQ flag.
    ReadCommandLine();
    FParameters = std::make_unique<TXJParameters>();
    InitCurrents();
}

TXJKALApplication::~TXJKALApplication()
{
    // The project is closed first, while the parameters, control parameters and other members it
    // may reach are still alive; a failure there must not stop the destructor.
    try {
        CloseProject();
    } catch (...) {
        // The end goes on whatever the container says.
    }
    FHints.reset();
    InitCurrents();
    FTemplateRoot.reset();
    // The two space pointers come from the engine model's rules, so they are cleared before the
    // engine that produced them is freed.
    FEngineSpaceRef = nullptr;
    FEngineSpaceProp = nullptr;
    FEngine.reset();
    FParameters.reset();
    m_Lists.clear();
    FMessageDoc.reset();
    FValidationDoc.reset();
    FTemplateDoc.reset();
}

void TXJKALApplication::ReadCommandLine()
{
    const std::vector<std::string>& args = ProgramArguments();
    // Only the first argument can name a project; with no arguments FProjectAutoLoaded keeps its
    // previous value.
    if (!args.empty()) {
        FProjectAutoLoaded = args[0];
        // A switch is not a project; on this system an absolute path starts with "/" too.
        if (!FProjectAutoLoaded.empty() && FProjectAutoLoaded[0] == '/' && !IsPathArgument(FProjectAutoLoaded))
            FProjectAutoLoaded.clear();
        // ArgumentPath also runs on a cleared switch, so the stored path is whatever it returns
        // for an empty string.
        FProjectAutoLoaded = ArgumentPath(FProjectAutoLoaded);
    }
    // The quit flag is assigned only when a second argument exists; the comparison ignores case,
    // so "/caq" also counts.
    if (args.size() >= 2) FCalculateAndQuit = plat::SameText(args[1], "/CAQ");
}

// Empties the four current-item caches (air handlers, zones, chillers, boilers); used at
// construction and again at destruction after the hints are gone.
void TXJKALApplication::InitCurrents()
{
    for (auto& p : FCurrentCVCAs) p.reset();
    for (auto& p : FCurrentZones) p.reset();
    for (auto& p : FCurrentChillers) p.reset();
    for (auto& p : FCurrentBoilers) p.reset();
}

// ---------------------------------------------------------------------------------------------------------
// Initialisation

int TXJKALApplication::CountMissingFiles(const std::string& Folder)
{
    const std::string dir = plat::IncludeTrailingPathDelimiter(Folder);
    int missing = 0;
    // Counts the two files Initialize needs; the result is 0, 1 or 2, and anything but 0 means an
    // incomplete installation.
    for (const char* name : {TemplateFileName, HintsFileName})
        if (!plat::FileExists(dir + name)) ++missing;
    return missing;
}

// Folder holding the programs of the given engine as set in the parameters; unknown engine types
// give an empty folder.
std::string TXJKALApplication::EngineFolder(TXJCalculationType Engine) const
{
    switch (Engine) {
    case ctDOE2: return FParameters->DOEPath();
    case ctDOE22: return FParameters->DOE22Path();
    case ctEPlus: return FParameters->EPLUSPath();
    default: return std::string();
    }
}

std::vector<std::string> TXJKALApplication::EnginePrograms(TXJCalculationType Engine)
{
    std::vector<std::string> names;
    switch (Engine) {
    case ctDOE2:
        // The bound is inclusive, so np of 2 gives the three names P[0], P[1] and P[2], each with
        // ".exe" added.
        for (int i = 0; i <= rDOE2FIC.np; ++i)
            names.push_back(std::string(rDOE2FIC.P[static_cast<std::size_t>(i)]) + ".exe");
        break;
    case ctDOE22:   // its third program is only copied beside the results
        // Only the first two entries are checked for presence.
        for (std::size_t i = 0; i < 2; ++i) names.push_back(std::string(rDOE22FIC.P[i]) + ".exe");
        break;
    case ctEPlus:
        // The EnergyPlus entries are used as they are, with no extension added.
        for (std::string_view batch : rEplusFic.R) names.emplace_back(batch);
        break;
    default: break;
    }
    return names;
}

std::vector<std::string> TXJKALApplication::MissingEnginePrograms(TXJCalculationType Engine) const
{
    const std::string dir = EngineFolder(Engine);
    std::vector<std::string> missing;
    for (const std::string& name : EnginePrograms(Engine)) {
        // The search ignores case; with no folder configured every program counts as missing.
        const std::string found = dir.empty() ? std::string() : plat::FindFileNoCase(dir, name);
        if (found.empty() || !plat::FileExists(found)) missing.push_back(name);
    }
    return missing;
}

bool TXJKALApplication::CheckEnginePrograms(TXJCalculationType Engine) const
{
    // No folder or no program list means "not present", so an unknown engine never passes on an
    // empty check.
    if (EngineFolder(Engine).empty() || EnginePrograms(Engine).empty()) return false;
    return MissingEnginePrograms(Engine).empty();
}

bool TXJKALApplication::Initialize(plat::TXMLNodeClass RootClass, TXJFlavour Flavour, const std::string& FilesFolder)
{
    // An empty FilesFolder means the program folder; either way the path ends with a delimiter
    // before names are appended.
    const std::string folder = plat::IncludeTrailingPathDelimiter(FilesFolder.empty() ? FApplicationPath : FilesFolder);
    FFlavour = Flavour;
    FRootClass = RootClass;
    // Without both files nothing is loaded and no engine check is made, but the validation
    // document below is still handled and the method reports false.
    const bool complete = CountMissingFiles(folder) == 0;
    if (complete) {
        FEnginePresent = CheckEnginePrograms(FCurrentCalculation);
        auto hints = std::make_unique<TXMLHintsDoc>();
        // The hints document is moved only when a separate files folder was given; otherwise it
        // keeps its own default path.
        if (!FilesFolder.empty()) hints->ChangePath(folder);
        hints->SetActive(true);
        FHints = std::move(hints);

        std::shared_ptr<plat::XmlDocument> doc;
        LoadEncryptedXMLFile(folder + TemplateFileName, UseApplicationKey, doc);
        // A document whose root is not "Root" is rejected before it replaces the current template.
        if (doc->DocumentElementName() != "Root")
            throw plat::EXmlError("Le fichier « " + folder + TemplateFileName +
                                  " » n'est pas un modèle de projet (élément « Root » attendu).");
        FTemplateDoc = doc;
        // FTemplateRoot is the vocation root for the class passed in; the lists, the engine node
        // and the value providers below all read from it.
        FTemplateRoot = GetVocationRoot(*FTemplateDoc, FRootClass);

        // Lists must be cleared before reloading, because AddList throws on any name already
        // present.
        ClearLists();
        LoadListsFromTemplate();
        // A template without a "Moteur" node passes null, and the libraries then load from their
        // files or from empty text.
        InitMoteur(FTemplateRoot->FindChildNode("Moteur").get());
    }
    // The validation document is always taken from the program folder, not from FilesFolder, and
    // is dropped when that file is absent.
    const std::string validation = FApplicationPath + ValidationFileName;
    if (plat::FileExists(validation))
        LoadValidationDocument(validation, FValidationDoc);
    else
        FValidationDoc.reset();
    return complete;
}

void TXJKALApplication::LoadListsFromTemplate()
{
    const auto ressources = FTemplateRoot->FindChildNode("Ressources");
    const auto lists = ressources ? ressources->FindChildNode("Lists") : nullptr;
    // A template without Ressources/Lists leaves the list set empty without error.
    if (!lists) return;
    for (int i = 0; i < lists->ChildNodeCount(); ++i) {
        const auto itemList = lists->ChildNodeAt(i);
        if (itemList->NodeName() != "ItemList") continue;
        const std::string name = itemList->GetAttribute("Name").ToString(FileFormatSettings);
        auto list = std::make_unique<TXJItemList>(name);
        // A missing DefaultID attribute becomes 0.
        list->SetDefaultID(VarToIntegerDef(itemList->GetAttribute("DefaultID"), 0));
        for (int j = 0; j < itemList->ChildNodeCount(); ++j) {
            const auto data = itemList->ChildNodeAt(j);
            if (data->NodeName() != "ListData") continue;
            // Missing ID defaults to 0 and missing ReplacedByID to -1; the ID, French and English
            // texts and the replacement form one item.
            list->AddItem(VarToIntegerDef(data->FindChildValue("ID"), 0),
                          data->FindChildValue("Description").ToString(FileFormatSettings),
                          data->FindChildValue("DescriptionEn").ToString(FileFormatSettings),
                          VarToIntegerDef(data->FindChildValue("ReplacedByID"), -1));
        }
        // Two ItemList nodes with the same name, in any case, make AddList throw and stop the
        // loading part way.
        AddList(name, std::move(list));
    }
}

// ---------------------------------------------------------------------------------------------------------
// Choice lists

TXJItemList* TXJKALApplication::GetList(const std::string& ListName)
{
    // Names match without regard to case, and the first match is returned.
    for (const auto& l : m_Lists)
        if (plat::SameText(l->Name(), ListName)) return l.get();
    // A missing list is reported to the user and gives null, so every caller must check the
    // result.
    FrameMessageDlg(Caption(STRListe) + ListName + Caption(STREstInexistante), plat::mtInformation, {plat::mbOK}, 0);
    return nullptr;
}

void TXJKALApplication::AddList(const std::string& ListName, std::unique_ptr<TXJItemList> List)
{
    // Duplicates are checked without regard to case; on a throw the list passed in is destroyed
    // with its unique_ptr.
    for (const auto& l : m_Lists)
        if (plat::SameText(l->Name(), ListName))
            throw plat::EListError("Erreur, 2 listes avec le meme nom " + ListName);
    m_Lists.push_back(std::move(List));
}

void TXJKALApplication::ClearLists() { m_Lists.clear(); }

// ---------------------------------------------------------------------------------------------------------
// The model

namespace {

// A library from its file in the program's folder, else from the template's text; loaded in place, so every
// model object that points at it stays valid.
void LoadLibraryFrom(TXJGlobalSlot<TXJInputFile>& Slot,
                     TXJInputFile& (TXJSimulationGlobals::*LoadFile)(const std::string&), const std::string& FileName,
                     const plat::TXMLNode* Moteur, const char* Tag)
{
    // A library file in the program folder takes precedence over the text embedded in the
    // template.
    if (plat::FileExists(FileName)) {
        (SimulationGlobals().*LoadFile)(FileName);
        return;
    }
    // With no Moteur node or no child for Tag, an empty stream is loaded.
    std::istringstream text(Moteur && Moteur->FindChildNode(Tag) ? Moteur->FindChildNode(Tag)->TextContent()
                                                                 : std::string());
    // The slot is filled only once; later loads reuse the same object.
    if (!Slot) Slot.Fill(XJCreate<TXJInputFile>());
    Slot->loadLib(text);
}

}   // namespace

bool TXJKALApplication::InitMoteur(const plat::TXMLNode* XMLMoteur)
{
    // Runs once per instance; further calls return at once whatever node they pass.
    if (m_bEngineInitialized) return true;
    TXJSimulationGlobals& g = SimulationGlobals();
    const TVeltaApplication* app = GetVeltaApplication();
    // For this one application the libraries come through the simulation input instead of files or
    // template text.
    if (app && app->App() == vaaNUV_TORVA) {
        RequireSimulationInput().LoadEngineLibraries();
    } else {
        LoadLibraryFrom(g.TemplateLibrary, &TXJSimulationGlobals::LoadTemplateLibrary,
                        FApplicationPath + DoeLibFileName, XMLMoteur, "DOELIB");
        LoadLibraryFrom(g.VariableLibrary, &TXJSimulationGlobals::LoadVariableLibrary,
                        FApplicationPath + VarLibFileName, XMLMoteur, "VARLIB");
        LoadLibraryFrom(g.RatesLibrary, &TXJSimulationGlobals::LoadRatesLibrary, FApplicationPath + RatesLibFileName,
                        XMLMoteur, "RATELIB");
    }
    // The language is captured now so a model created later is set to the same language in
    // Engine().
    FEngineLanguage = CurrentLanguage;
    m_bEngineInitialized = true;
    if (FEngine) {   // already asked for: finished now, as a model made from here on will be
        FEngine->SetLanguage(FEngineLanguage);
        FinishMoteur();
    }
    return true;
}

// Made on first use with an undefined project type, DOE-2 and the Naru2 rule; const callers may
// trigger the creation.
TXJProject* TXJKALApplication::Engine() const
{
    if (!FEngine) {
        FEngine = XJCreate<TXJProject>(ptUndefined, TXJCalcTypes{ctDOE2}, TXJRuleTypes{rtNaru2});
        // Before InitMoteur the model is only created; InitMoteur finishes it once the libraries
        // exist.
        if (m_bEngineInitialized) {
            FEngine->SetLanguage(FEngineLanguage);
            FinishMoteur();
        }
    }
    return FEngine.get();
}

void TXJKALApplication::FinishMoteur() const
{
    // The variables are initialised before the paths are set, then the DOE-2 path and the library
    // folder are taken from the parameters and program folder.
    FEngine->InitVar();
    FEngine->SetPathCAL(ctDOE2, FParameters->DOEPath());
    FEngine->SetPathLIB(FApplicationPath);
    FEngineSpaceRef = nullptr;
    FEngineSpaceProp = nullptr;
    TXJCustomCalculation* calc = FEngine->Calculations().CalculationOfType(ctDOE2);
    TXJCustomRule* rule = calc ? calc->Rules().RuleOfType(rtNaru2) : nullptr;
    // Without a DOE-2 calculation, a Naru2 rule or both buildings, the space pointers stay null.
    if (!rule || !rule->Breference() || !rule->Bproposed()) return;
    FEngineSpaceRef = rule->Breference()->NewSpace(true);
    FEngineSpaceProp = rule->Bproposed()->NewSpace(true);
    // Each space is linked to the other only when both were created, so the reference and proposed
    // sides always point at each other or not at all.
    if (FEngineSpaceRef && FEngineSpaceProp) {
        FEngineSpaceRef->SetOtherBuildingSpace(FEngineSpaceProp);
        FEngineSpaceProp->SetOtherBuildingSpace(FEngineSpaceRef);
    }
}

bool TXJKALApplication::ResetMoteur(TXJProjectType ProjectType, TXJRuleTypes RuleTypes)
{
    // The space pointers belong to the model about to be freed, so they are cleared first.
    FEngineSpaceRef = nullptr;
    FEngineSpaceProp = nullptr;
    FEngine.reset();
    FEngine = XJCreate<TXJProject>(ProjectType, TXJCalcTypes{ctDOE2}, RuleTypes);
    // Unlike Engine(), this finishes the new model at once, whether or not InitMoteur has run.
    FinishMoteur();
    return true;
}

void TXJKALApplication::SetMoteurMode(bool NewConstruction)
{
    // Sets only the shared project type in the simulation globals; the model itself is not
    // rebuilt.
    SimulationGlobals().CurrentProjectType = NewConstruction ? ptNewConstruction : ptExistingBuilding;
}

// ---------------------------------------------------------------------------------------------------------
// Projects

void TXJKALApplication::SetOpenedProject(std::unique_ptr<IXJProjectContainer> Container)
{
    FProject = std::move(Container);
    // ControlParameters always sees the XML root of the current container, or null when the
    // container is empty.
    ControlParameters().Set_XMLProjet(FProject ? FProject->XMLRoot() : nullptr);
}

bool TXJKALApplication::CreateProject(int VocationNumber, TXJProjectKind Kind)
{
    // An open project is closed first; if closing refuses, nothing is created.
    if (FProject && !CloseProject()) return false;
    IXJProjectContainerFactory* factory = GetProjectContainerFactory();
    if (!factory) throw eKALException("Aucun conteneur de projet n'est disponible.");
    SetOpenedProject(factory->CreateFromTemplate(VocationNumber, Kind));
    // The message flag is raised for every created project.
    FShowMessagePME = true;
    return true;
}

bool TXJKALApplication::OpenProject(const std::string& FileName, bool Update, const std::string& Key)
{
    if (FProject && !CloseProject()) return false;
    IXJProjectContainerFactory* factory = GetProjectContainerFactory();
    if (!factory) throw eKALException("Aucun conteneur de projet n'est disponible.");
    // The key is resolved before the factory call, and the update choice is passed through.
    SetOpenedProject(factory->CreateFromFile(FileName, false, ResolveEncryptionKey(Key), Update));
    // A container that produced no XML document is closed at once, so FProject is never left
    // holding an empty project.
    if (!FProject->XMLDoc()) {
        CloseProject();
        return false;
    }
    const bool active = FProject->Active();
    // Only an active project is added to the recent-files list and gets a fresh engine model
    // matching its new or existing type.
    if (active) {
        FParameters->AddToMRU(FileName);
        ResetMoteur(FProject->IsNew() ? ptNewConstruction : ptExistingBuilding, TXJRuleTypes{rtNaru2});
    }
    // The message flag is raised even when the project turned out inactive.
    FShowMessagePME = true;
    return active;
}

bool TXJKALApplication::OpenProject(std::string_view Bytes, bool Update, const std::string& Key, bool ConfirmUpdate)
{
    if (FProject && !CloseProject()) return false;
    IXJProjectContainerFactory* factory = GetProjectContainerFactory();
    if (!factory) throw eKALException("Aucun conteneur de projet n'est disponible.");
    // Same steps as opening from a file, but from bytes in memory: there is no recent-files entry
    // and the message flag is left as it is.
    SetOpenedProject(factory->CreateFromStream(Bytes, ConfirmUpdate, ResolveEncryptionKey(Key), Update));
    if (!FProject->XMLDoc()) {
        CloseProject();
        return false;
    }
    const bool active = FProject->Active();
    if (active) ResetMoteur(FProject->IsNew() ? ptNewConstruction : ptExistingBuilding, TXJRuleTypes{rtNaru2});
    return active;
}

bool TXJKALApplication::CloseProject()
{
    if (!FProject) return true;
    // The temporary file is taken before the container is freed, since its name is read from the
    // container.
    const std::string temp = FProject->TempFileName();
    if (!temp.empty() && plat::FileExists(temp)) plat::DeleteFile(temp);
    FProject.reset();
    // Cleared after the reset so ControlParameters never keeps a root from a freed container.
    ControlParameters().Set_XMLProjet(nullptr);
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Derived properties

void TXJKALApplication::SetProjectKind(TXJProjectKind Value)
{
    FProjectKind = Value;
    ControlParameters().Set_ProjectKind(Value);
}

void TXJKALApplication::SetBuildingKind(TXJBuildingKind Value)
{
    FBuildingKind = Value;
    ControlParameters().Set_BuildingKind(Value);
}

TXJSimEngine TXJKALApplication::SimEngine() const { return FProject ? FProject->SimEngine() : seManual; }

TXJFileType TXJKALApplication::FileType() const
{
    // An explicitly set file type wins; otherwise the type follows the open project's validated
    // state.
    if (FFileType != ftUndefined) return FFileType;
    if (!FProject) return ftUndefined;
    return FProject->IsProjectValidated() ? ftValidated : ftProject;
}

TXJProjectType TXJKALApplication::EngineProjectType() const
{
    if (!FProject) return ptUndefined;
    return Get_EngineProjectTypeByParam(FProject->IsNew());
}

TXJProjectType TXJKALApplication::Get_EngineProjectTypeByParam(bool NewConstruction)
{
    return NewConstruction ? ptNewConstruction : ptExistingBuilding;
}

IXMLHintsDoc* TXJKALApplication::Hints() const { return FHints.get(); }

bool TXJKALApplication::UpdateFileIsValid() const
{
    // Any one of these four flags makes the update file invalid; other flags leave it valid.
    for (TXJUpdateFlag f : {ufVocationChange, ufHVACSharing, ufError, ufCF_CR_Option})
        if (FUpdateFlags.Contains(f)) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Counters and events

void TXJKALApplication::MoveCounter(std::int32_t& Counter, bool Value, const char* Name)
{
    // Each counter nests: true enters a section and false leaves one. Example: two true calls and
    // then two false calls bring it back to 0.
    if (Value) {
        ++Counter;
        return;
    }
    // Leaving with the counter already at 0 throws and leaves the counter unchanged.
    if (Counter < 1) throw plat::EInvalidOperation(std::string("ERREUR : ") + Name + " à Zero !!!");
    --Counter;
}

void TXJKALApplication::SetIsProjectLoading(bool Value) { MoveCounter(FProjectLoading, Value, "ProjectLoading"); }
void TXJKALApplication::SetIsUpdatingData(bool Value) { MoveCounter(FUpdatingData, Value, "UpdatingData"); }
void TXJKALApplication::SetIsComponentUpdatingData(bool Value)
{
    MoveCounter(FComponentUpdatingData, Value, "ComponentUpdatingData");
}
void TXJKALApplication::SetIsUpdatingTerminalHVAC(bool Value)
{
    MoveCounter(FUpdatingTerminalHVAC, Value, "UpdatingTerminalHVAC");
}
void TXJKALApplication::SetIsUpdatingTerminalHVACBP(bool Value)
{
    MoveCounter(FUpdatingTerminalHVACBP, Value, "UpdatingTerminalHVACBP");
}
void TXJKALApplication::SetDisplayingData(bool Value)
{
    // ControlParameters gets the new value before the counter moves, so it is updated even when
    // the counter throws.
    ControlParameters().Set_DisplayingData(Value);
    MoveCounter(FDisplayingData, Value, "DisplayingData");
}

void TXJKALApplication::HandleEvents(void* Sender, TXJApplicationEvents Events)
{
    // Both events may be raised by one call; a missing handler silently skips its event.
    if (Events.Contains(aeProjectChanged) && OnDataChange) OnDataChange(Sender);
    if (Events.Contains(aeSimDataChanged) && OnSimDataChange) OnSimDataChange(Sender);
}

void TXJKALApplication::MeasureDataChange(void* Sender)
{
    if (OnMeasureDataChange) OnMeasureDataChange(Sender);
}

// ---------------------------------------------------------------------------------------------------------
// Cursor stack

void TXJKALApplication::SetCursor(TXJCursor Cursor)
{
    // A full stack throws before anything is saved or changed, so the stack stays consistent.
    if (m_CursorIdx >= MaxCursors) throw plat::ERangeError("ERREUR : pile de curseurs pleine !!!");
    plat::IUIServices& ui = plat::UI();
    // The cursor in use is pushed before it changes, so RestoreCursor can bring it back; calls
    // must pair up in reverse order.
    m_Cursors[static_cast<std::size_t>(m_CursorIdx)] = ui.GetCursor();
    switch (Cursor) {
    case curWait: ui.SetCursor(plat::crHourGlass); break;
    case curNormal: ui.SetCursor(plat::crDefault); break;
    case curDOE: ui.SetCursor(plat::crAppStart); break;
    }
    ++m_CursorIdx;
}

void TXJKALApplication::RestoreCursor()
{
    if (m_CursorIdx < 1) return;   // an unpaired call: nothing stored to go back to
    --m_CursorIdx;
    // Restores the cursor saved by the matching SetCursor.
    plat::UI().SetCursor(m_Cursors[static_cast<std::size_t>(m_CursorIdx)]);
}

// ---------------------------------------------------------------------------------------------------------
// Help

bool TXJKALApplication::ShowContents()
{
    const std::string page = ResolveHelpPage(InstallationHelpFolder(), HelpContentsPage);
    IXJDocumentOpener* opener = GetDocumentOpener();
    // False when no page was resolved, no opener is registered or the opener fails.
    return !page.empty() && opener && opener->OpenLocalFile(page);
}

bool TXJKALApplication::ShowHelp(int /*TopicNo*/)
{
    // The numbered contexts belong to the compiled guide, which cannot be shown here.
    return ShowContents();
}

bool TXJKALApplication::ShowHelp(const std::string& TopicPath)
{
    // An empty topic opens the contents page.
    if (TopicPath.empty()) return ShowContents();
    const std::string page = ResolveHelpPage(InstallationHelpFolder(), TopicPath);
    IXJDocumentOpener* opener = GetDocumentOpener();
    return !page.empty() && opener && opener->OpenLocalFile(page);
}

std::string TXJKALApplication::HelpKey(const IXJHelpControl& Control)
{
    // A form is keyed by its class name and a control without an owner by its own name. Example:
    // control Edit owned by a form of class TMain gives "TMain.Edit"; a page control uses its
    // active page name instead.
    if (Control.IsForm()) return Control.ClassName();
    const IXJHelpControl* owner = Control.Owner();
    if (!owner) return Control.Name();
    if (Control.IsPageControl()) return owner->ClassName() + "." + Control.ActivePageName();
    return owner->ClassName() + "." + Control.Name();
}

bool TXJKALApplication::ShowHelp(const IXJHelpControl& Control)
{
    // The filter is rebuilt from the current project on every call; ShowHelpMesure sets FilterType
    // and MeasureID beforehand, and this method leaves those two fields as they are.
    FHelpFilter.PK = FProjectKind;
    FHelpFilter.BK = FBuildingKind;
    FHelpFilter.EEP = eepNARU;
    FHelpFilter.SE = SimEngine();
    FHelpFilter.Area = 0;
    FHelpFilter.Savings = 0;
    // -1 stands for no vocation; with a project the index of its first vocation is used.
    FHelpFilter.Voc = -1;
    if (FProject && FProject->XMLRoot())
        if (IXMLVocationPtr v = FProject->XMLRoot()->Get_VocationItem()->Get_Item(0)) FHelpFilter.Voc = v->Get_Index();

    IXMLHelpTopicPtr topic;
    IXMLHelpContainerPtr help = FHints && FHints->Active() ? FHints->Get_Help() : nullptr;
    // Walks from the control up through its parents until a topic is found, logging each key tried
    // to the debug output.
    for (const IXJHelpControl* c = &Control; c && !topic; c = c->Parent()) {
        const std::string key = HelpKey(*c);
        if (help) help->FindTopic(key, FHelpFilter, topic);
        if (topic)
            plat::DebugOutput(plat::Format(Caption(STRAideSur), {key, topic->Get_LocalURL()}));
        else
            plat::DebugOutput(plat::Format(Caption(STRPasAideSur), {key}));
    }
    // With no topic the contents page is still shown, but the result is false.
    if (!topic) {
        ShowContents();
        return false;
    }
    ShowHelp(topic);
    return true;
}

bool TXJKALApplication::ShowHelp(const IXMLHelpTopicPtr& Topic)
{
    int helpID = 0;
    // Opens the topic locally or externally; a numbered context falls back to the contents page
    // through ShowHelp(int).
    switch (ShowHelpTopic(Topic, InstallationHelpFolder(), GetDocumentOpener(), helpID)) {
    case htoNoTopic: ErrorBox(Caption(STRAucuneAideAdditionnelle)); return false;
    case htoLocalPage:
    case htoExternalURL: return true;
    case htoHelpContext: return ShowHelp(helpID);
    default: return false;
    }
}

bool TXJKALApplication::ShowHelpMesure(const IXJHelpControl& Control, int MeasureID)
{
    // Narrows the filter to the measure before the normal control-based lookup.
    FHelpFilter.FilterType = hftMeasure;
    FHelpFilter.MeasureID = MeasureID;
    return ShowHelp(Control);
}

// ---------------------------------------------------------------------------------------------------------
// Value providers

namespace {

TXJReferenceCity CityOfLocation(const std::string& LocationID)
{
    static const std::pair<int, TXJReferenceCity> table[] = {
        {1, rcMontreal},   {3, rcSherbrooke}, {4, rcOstral},    {5, rcRoberval},      {6, rcBagotville},
        {7, rcBaieComeau}, {8, rcSeptIles},   {9, rcValDor},    {10, rcMirabel},      {11, rcStJovite},
        {12, rcStHubert},  {13, rcGatineau},  {14, rcMontJoli}, {15, rcSchefferville}};
    // A non-numeric ID becomes -1 and is found in no entry. Example: "3" gives rcSherbrooke, while
    // "2" or "abc" give rcUndefined.
    const int id = VarToIntegerDef(plat::Variant(LocationID), -1);
    for (const auto& [n, city] : table)
        if (n == id) return city;
    return rcUndefined;
}

IXMLVocationPtr TemplateVocation(const IXMLVocationContainerPtr& Root, const std::string& VocID)
{
    // Callers catch std::exception, so a missing template ends as a handled failure.
    if (!Root) throw plat::EInvalidOperation("Aucun modèle de projet (Vocation.xml) n'est chargé.");
    const int number = std::stoi(VocID);   // a non-numeric ID fails the step
    IXMLVocationListPtr list = Root->Get_VocationItem();
    // The first vocation whose index equals the number is returned; std::stoi also accepts a
    // leading number, so "12a" reads as 12.
    for (int i = 0; i < list->Count(); ++i)
        if (IXMLVocationPtr v = list->Get_Item(i); v && v->Get_Index() == number) return v;
    throw Ex_VocationNotFound();
}

}   // namespace

void TXJKALApplication::GetVocationValue(const std::string& Name, const std::string& VocID,
                                         const std::string& LocationID, plat::Variant& Value, bool& Handled)
{
    // Value starts at 0, so an unrecognised name is reported as handled with 0.
    Value = plat::Variant(0);
    try {
        const TXJReferenceCity city = CityOfLocation(LocationID);
        // The vocation is looked up only to check that VocID exists; the result is not used.
        TemplateVocation(FTemplateRoot, VocID);
        const TXJRegions region = TXJProject::GetOstralRegion(city);
        if (plat::SameText(Name, "RToit")) {
            // The shared project type is switched to new construction before asking the model, and
            // it stays switched afterwards.
            SimulationGlobals().CurrentProjectType = ptNewConstruction;
            Value = plat::Variant(
                plat::RoundTo(Engine()->GetRoofIsolation(pvOstral, region, rTypeIII, chsElectricity), -2));
        } else if (plat::SameText(Name, "RMur")) {
            SimulationGlobals().CurrentProjectType = ptNewConstruction;
            Value = plat::Variant(plat::RoundTo(Engine()->GetWallIsolation(pvOstral, region, chsElectricity), -2));
        }
        // Reached only when no step threw.
        Handled = true;
    } catch (const std::exception&) {
        Handled = false;
    }
    if (!Handled || Value.IsNull())
        ErrorBox(Caption(STRErreurVocid) + VocID + Caption(STRNom2) + Name + Caption(STRNonTrait));
}

void TXJKALApplication::GetZoneValue(const std::string& Name, const std::string& VocID,
                                     const std::string& /*LocationID*/, const std::string& ZoneID, plat::Variant& Value,
                                     bool& Handled)
{
    // The zone cells the names stand for.
    static const std::pair<const char*, const char*> cells[] = {{"AirNeuf", "ZonesNewAirPerSurface"},
                                                                {"ChargesPrises", "ZonesPlugsLoad"},
                                                                {"DensiteOcc", "ZonesOccupationDensity"},
                                                                {"EclairageInt", "ZonesLightingDensity"},
                                                                {"HauteurMur", "ZonesHeight"}};
    // Value starts null, so a name missing from the table leaves it null and the error box appears
    // even though Handled is true.
    Value = plat::Variant::Null();
    try {
        IXMLVocationPtr voc = TemplateVocation(FTemplateRoot, VocID);
        IXMLZoneContainerPtr category =
            voc->Get_Zones()->Get_ZoneCategoryData()->FindCategoryByIndex(std::stoi(ZoneID));
        if (!category) throw plat::EListError("Zone");
        // Only the first zone of the category is read.
        IXMLZonePtr zone = category->Get_Data()->Get_Item(0);
        // Names match without regard to case; the matching entry picks the child element whose
        // value is read.
        for (const auto& [name, tag] : cells)
            if (plat::SameText(Name, name)) {
                auto cell = plat::IntfCast<IXMLElementCoquille>(zone->ChildNode(tag));
                Value = plat::Variant(cell->Get_ValueDoubleOrLegacy(false));
            }
        // Reached only when the vocation, category and zone were found without a throw.
        Handled = true;
    } catch (const std::exception&) {
        Handled = false;
    }
    if (!Handled || Value.IsNull())
        ErrorBox(Caption(STRErreurGetzonevalueVocid) + VocID + Caption(STRZone1) + ZoneID + Caption(STRNom2) + Name +
                 Caption(STRNonTrait));
}

// ---------------------------------------------------------------------------------------------------------
// Failure handling

std::string TXJKALApplication::InternalErrorMessage() const
{
    // The running application chooses the message first; the flavour decides only when no
    // application matched.
    if (const TVeltaApplication* app = GetVeltaApplication()) {
        switch (app->App()) {
        case vaaTIV_Evoluation_MOR: return Caption(STRUneErreurInterneEst3);
        case vaaTIV_Evoluation_Prescriptif: return Caption(STRUneErreurInterneEst4);
        case vaaRAX_KAMIL: return Caption(STRUneErreurInterneEst1);
        default: break;
        }
    }
    return Caption(FFlavour == flTORVA ? STRUneErreurInterneEst : STRUneErreurInterneEst2);
}

bool TXJKALApplication::HandleException(void* /*Sender*/, const std::exception& E)
{
    try {
        // A program error of the application's own type is shown as is, and the application keeps
        // running.
        if (dynamic_cast<const eKALException*>(&E)) {
            ErrorBox(E.what());
            return true;
        }
        std::string msg = InternalErrorMessage();
        std::string saved;
        // The family's container, when it has a file: a copy beside it, under a name not yet taken.
        if (FProject && !FProject->FileName().empty()) {
            // The copy goes next to the project file; an empty result means no name could be
            // reserved and nothing is written there.
            saved = ReserveRecoveryFileName(plat::ExtractFilePath(FProject->FileName()), "Recup", ExtProjectFile);
            if (!saved.empty()) {
                try {
                    FProject->SaveVocationtoFile(saved);
                } catch (...) {
                    // The reserved file would otherwise stay behind empty, so it is removed when
                    // the save fails.
                    plat::DeleteFile(saved);
                    saved.clear();
                }
            }
            try {
                // The project is closed whether or not a copy was saved, before the program ends.
                CloseProject();
            } catch (...) {
            }
        }
        // This application's own work.
        if (saved.empty() && OnSaveRecoveryCopy) {
            // Used only when no project copy was made; a throw from the hook counts as no copy.
            try {
                saved = OnSaveRecoveryCopy();
            } catch (...) {
                saved.clear();
            }
        }
        // The path is shown only when one of the two saves succeeded.
        if (!saved.empty()) msg += "\n\n" + Caption(STRVotreFichierEnregistr) + saved;
        ErrorBox(msg);
    } catch (...) {
        // The dialog itself failed: end all the same.
    }
    // Every error other than the application's own type ends the program here, even when the
    // dialog failed.
    plat::UI().TerminateApplication();
    return false;
}

bool TXJKALApplication::HandleException(void* Sender, std::exception_ptr E)
{
    try {
        // A null pointer skips the rethrow and is reported like a non-standard exception.
        if (E) std::rethrow_exception(E);
    } catch (const std::exception& e) {
        return HandleException(Sender, e);
    } catch (...) {
    }
    // Non-standard exceptions become a generic exception so the main handler can report them.
    return HandleException(Sender, plat::Exception("Exception inconnue"));
}

// ---------------------------------------------------------------------------------------------------------
// The one instance

namespace {

// What the project root and container ask of the services, answered by the one instance.
class TKALRootHost final : public IXJRootContainerHost {
public:
    IXMLVocationContainerPtr TemplateRoot() override { return KALApplication().TemplateRoot(); }
    std::shared_ptr<plat::XmlDocument> TemplateDoc() override { return KALApplication().TemplateDoc(); }
    TXJItemList* GetList(const std::string& Name) override { return KALApplication().GetList(Name); }
    bool AutoFillOption() override { return KALApplication().Parameters().AutoFill(); }
    bool ShowAllWarnings() override { return KALApplication().Parameters().ShowAllWarnings(); }
    void SetProjectKind(TXJProjectKind Kind) override { KALApplication().SetProjectKind(Kind); }
    bool IsProjectLoading() override { return KALApplication().IsProjectLoading(); }
    void SetIsProjectLoading(bool Value) override { KALApplication().SetIsProjectLoading(Value); }
    void SetProjectUpdatedDuringOpen(bool Value) override { KALApplication().SetProjectUpdatedDuringOpen(Value); }
    // Clears every flag by setting an empty set.
    void ClearUpdateFlags() override { KALApplication().SetUpdateFlags({}); }
    bool AcceptsStreamUpgrades() override { return KALApplication().Flavour() == flTORVA; }
    bool CurrentProjectIsNew() override
    {
        IXJProjectContainer* p = KALApplication().Project();
        return p && p->IsNew();
    }
    TXJProject* SimulationProject() override { return KALApplication().Engine(); }
    bool SilentMode() override { return KALApplication().SilentMode(); }
    TXJFlavour Flavour() override { return KALApplication().Flavour(); }
    void AddUpdateFlag(TXJUpdateFlag Flag) override
    {
        // Read, change and write back, so flags already set are kept.
        TXJUpdateFlags flags = KALApplication().UpdateFlags();
        flags.Include(Flag);
        KALApplication().SetUpdateFlags(flags);
    }
    bool ConfirmUpgrade(bool Validated) override
    {
        const auto& hook = KALApplication().OnConfirmUpgrade;
        // With no hook installed the upgrade is refused.
        return hook && hook(Validated);
    }
    bool AskSaveAsName(const std::string& Proposed, std::string& Chosen) override
    {
        plat::TFileDialogRequest r;
        r.Save = true;
        r.FileName = Proposed;
        r.InitialFolder = plat::ExtractFilePath(Proposed);
        const plat::TFileDialogResult a = plat::UI().ShowFileDialog(r);
        // On cancel Chosen is left untouched and false is returned.
        if (a.Accepted) Chosen = a.FileName;
        return a.Accepted;
    }
};

// The static host object itself holds no state; each call is forwarded to the instance and throws
// if it is not created.
TKALRootHost RootHost;

}   // namespace

TXJKALApplication& KALApplication()
{
    // Calling before creation or after freeing throws instead of returning a null reference.
    if (!Instance) throw plat::EInvalidOperation("Les services du projet ne sont pas créés.");
    return *Instance;
}

bool KALApplicationExists() { return Instance != nullptr; }

void CreateKALApplication()
{
    // Repeated calls keep the existing instance.
    if (!Instance) Instance = std::make_unique<TXJKALApplication>();
    // exit() called anywhere (the window system ends the program so when its display goes away) skips the units'
    // shutdown, and the destructors of the globals run in an order that C++ leaves open between files: the
    // instance, which reaches other globals as it closes its project, is freed first by a handler registered
    // once it exists.
    if (!ExitHandlerRegistered) ExitHandlerRegistered = std::atexit(FreeKALApplication) == 0;
    // Installed on every call, so the root host points here even after another module has replaced
    // it.
    SetRootContainerHost(&RootHost);
}

bool StartKALApplication(plat::TXMLNodeClass RootClass, const std::string& FilesFolder)
{
    bool ok = false;
    try {
        CreateKALApplication();
        // Initialize reports false for missing files; a throw, such as an invalid template, is
        // turned into false as well.
        ok = Instance->Initialize(RootClass, flKAL, FilesFolder);
    } catch (const std::exception& e) {
        // A damaged installation file is an incomplete installation; the cause goes to the debug output.
        plat::DebugOutput(e.what());
        ok = false;
    }
    // One message covers both missing files and load failures; a failing dialog must not stop the
    // caller.
    if (!ok) {
        try {
            ErrorBox(InstallationIncompleteMessage);
        } catch (...) {
        }
    }
    return ok;
}

void FreeKALApplication()
{
    // The host is removed only when it is still this file's, so a host installed elsewhere is
    // kept. FreeKALApplication may run both from the registry and at exit; the second run finds
    // nothing left to free.
    if (GetRootContainerHost() == &RootHost) SetRootContainerHost(nullptr);
    Instance.reset();
}

void RegisterKALApplicationUnit()
{
    plat::TStartupRegistry& r = plat::StartupRegistry();
    // Registered only when absent, so a second call, or another module having registered it, does
    // not add it twice.
    if (!r.IsRegistered("XJ.EE.Sim.Registration"))
        r.Register("XJ.EE.Sim.Registration", RegisterSimulationModel, nullptr);
    // Pairs creation with freeing under this name in the startup registry.
    r.Register("TXJKALApplication", CreateKALApplication, FreeKALApplication);
}
