#pragma once
// The family's project services: the one place where the template document and its choice lists, the hints
// and validation-templates documents, the simulation model object, the open project container, the INI
// parameters, the application-wide busy counters and the data-change events live. One instance per process
// (KALApplication), created at start-up before the forms, initialised once the forms exist, freed at the end.
// It also handles every exception that reaches the event loop.
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "IXJProjectContainer.h"
#include "Plat.Variant.h"
#include "Plat.XmlBinding.h"
#include "XJ.EE.KAL.Types.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.EE.StaticDeclaration.h"
#include "XJ.EE.XML.Hints.h"   // THelpFilter

namespace plat {
class XmlDocument;
}   // namespace plat
class IXMLValidationDocument;
using IXMLValidationDocumentPtr = std::shared_ptr<IXMLValidationDocument>;
class IXMLMessageDocument;   // the family's news document; never loaded here
class TXJCustomBuildingSpace;
class TXJItemList;
class TXJParameters;
class TXJProject;
class TXJProjectKindRules;   // the main window's rule component
using TXJRuleTypes = plat::TSet<TXJRuleType>;

// The project-file extensions of the preparation tools, and the temporary copy of a project.
inline constexpr const char* ExtWQA = ".WQA";
inline constexpr const char* ExtProjectFile = ".WQA";
inline constexpr const char* ExtWQV = ".WQV";
inline constexpr const char* ExtValidatedFile = ".WQV";
inline constexpr const char* ExtTempProject = ".~WQA";

// The template the installation must hold beside the program (with HintsFileName).
inline constexpr const char* TemplateFileName = "Vocation.xml";
// The engine libraries, each optional beside the program (else from the template's "Moteur").
inline constexpr const char* DoeLibFileName = "doelib.txt";
inline constexpr const char* VarLibFileName = "varlib.txt";
inline constexpr const char* RatesLibFileName = "RatesLib.txt";

inline constexpr const char* InstallationIncompleteMessage =
    "Impossible d'initialiser le progiciel. Veuillez vérifier que votre installation est complète.";

// A control as the help sees it: the window layer adapts its widgets. Owner and parent are non-owning and
// none at the top.
class IXJHelpControl {
public:
    virtual ~IXJHelpControl() = default;
    virtual std::string ClassName() const = 0;
    virtual std::string Name() const = 0;
    virtual bool IsForm() const = 0;
    // A control of tabbed pages: its key is its owner's class and the name of its active page.
    virtual bool IsPageControl() const = 0;
    virtual std::string ActivePageName() const = 0;
    virtual const IXJHelpControl* Owner() const = 0;
    virtual const IXJHelpControl* Parent() const = 0;
};

// "Temps de simulation: 63 minutes, 12 secondes et 345 millisecondes": every whole hour counts as 60 minutes.
// A negative time counts as 0.
std::string FormatSimulationTime(std::int64_t Milliseconds);

// A name in Folder for a recovery copy, never one that exists: BaseName + Extension, else BaseName + "1" +
// Extension, "2" ... The name is reserved by creating the file empty (exclusively), so two failures in a row
// cannot pick the same one; the caller saves over it, or deletes it when the save fails. "" when no file
// can be created in Folder.
std::string ReserveRecoveryFileName(const std::string& Folder, const std::string& BaseName,
                                    const std::string& Extension);

class TXJKALApplication {
public:
    using TNotifyEvent = std::function<void(void* Sender)>;
    // Saves a recovery copy of the open work before the ending path of HandleException; answers the full
    // name of the copy, or "" when nothing was saved. It must not raise (an exception is taken as "").
    using TRecoveryCopyHook = std::function<std::string()>;

    // Creation: the simulation model object (ptUndefined, {ctDOE2}, {rtNaru2}), the help file name, the four
    // marker files of the program's folder, the command line, the parameters. The model's classes must be
    // registered before (RegisterKALApplicationUnit does it).
    TXJKALApplication();
    // Closes the project, frees the hints, the model, the parameters (which write the user's INI file), the
    // lists and the documents.
    ~TXJKALApplication();
    TXJKALApplication(const TXJKALApplication&) = delete;
    TXJKALApplication& operator=(const TXJKALApplication&) = delete;

    // True when "Vocation.xml" and "Hints.xml" are in FilesFolder ("" for the program's folder). Loads the
    // hints, the template, its lists and the model's libraries; then "validation.xml" of the program's
    // folder when present. A damaged file raises (the start-up turns that into the installation message).
    bool Initialize(plat::TXMLNodeClass RootClass, TXJFlavour Flavour, const std::string& FilesFolder);

    // Projects. CreateProject and OpenProject close the open one first (False when that fails).
    bool CreateProject(int VocationNumber, TXJProjectKind Kind);
    bool OpenProject(const std::string& FileName, bool Update, const std::string& Key);
    bool OpenProject(std::string_view Bytes, bool Update, const std::string& Key, bool ConfirmUpdate);
    bool CloseProject();
    // True when a project is open; saving is the container's.
    bool SaveProject() const { return FProject != nullptr; }
    bool SaveProjectAs(const std::string& /*FileName*/) const { return FProject != nullptr; }
    bool SaveProject(std::ostream* /*Stream*/) const { return false; }

    // Choice lists. GetList of an unknown name shows "Liste :" + name + "est inexistante" and answers none;
    // AddList of a name already registered (letter case ignored) raises "Erreur, 2 listes avec le meme nom ".
    TXJItemList* GetList(const std::string& ListName);
    void AddList(const std::string& ListName, std::unique_ptr<TXJItemList> List);
    void ClearLists();
    int ListCount() const { return static_cast<int>(m_Lists.size()); }

    // The model: the libraries once per process, then the spaces of the reference and proposed buildings.
    bool InitMoteur(const plat::TXMLNode* XMLMoteur);
    bool ResetMoteur(TXJProjectType ProjectType, TXJRuleTypes RuleTypes);
    void SetMoteurMode(bool NewConstruction);

    // Events: aeProjectChanged fires OnDataChange, aeSimDataChanged OnSimDataChange, in that order.
    void HandleEvents(void* Sender, TXJApplicationEvents Events);
    void MeasureDataChange(void* Sender);

    // Cursor stack of 100 entries; calls must be paired.
    void SetCursor(TXJCursor Cursor);
    void RestoreCursor();

    // Help: a topic number or an empty path opens the contents page of the installation's help folder; a path
    // opens that page of the folder.
    bool ShowHelp(int TopicNo);
    bool ShowHelp(const std::string& TopicPath);
    bool ShowHelp(const IXJHelpControl& Control);
    bool ShowHelp(const IXMLHelpTopicPtr& Topic);
    bool ShowHelpMesure(const IXJHelpControl& Control, int MeasureID);
    void AfficheHelp(const IXJHelpControl& Control) { ShowHelp(Control); }
    // The key the help looks a control up by (class name for a form; owner's class "." active page for a
    // page control; owner's class "." name; or the name without owner).
    static std::string HelpKey(const IXJHelpControl& Control);

    // Value providers of the template (nothing in this application calls them).
    void GetVocationValue(const std::string& Name, const std::string& VocID, const std::string& LocationID,
                          plat::Variant& Value, bool& Handled);
    void GetZoneValue(const std::string& Name, const std::string& VocID, const std::string& LocationID,
                      const std::string& ZoneID, plat::Variant& Value, bool& Handled);

    // The handler of exceptions that reach the event loop: an eKALException shows its message and the work
    // goes on (True); any other saves a recovery copy when it can, shows the internal-error message and asks
    // the application to end (False). Never raises.
    bool HandleException(void* Sender, const std::exception& E);
    bool HandleException(void* Sender, std::exception_ptr E);
    TRecoveryCopyHook OnSaveRecoveryCopy;
    // Asks whether a project of an older version is brought up to date (the validated form when Validated);
    // the window layer fills it. Without it the answer is No.
    std::function<bool(bool Validated)> OnConfirmUpgrade;
    // The internal-error message of the running member of the family.
    std::string InternalErrorMessage() const;

    bool UpdateFileIsValid() const;

    // Counters behind Boolean properties: True adds 1, False subtracts 1 and raises at zero.
    bool IsProjectLoading() const { return FProjectLoading > 0; }
    void SetIsProjectLoading(bool Value);
    bool DisplayingData() const { return FDisplayingData > 0; }
    void SetDisplayingData(bool Value);
    bool IsUpdatingData() const { return FUpdatingData > 0; }
    void SetIsUpdatingData(bool Value);
    bool IsComponentUpdatingData() const { return FComponentUpdatingData > 0; }
    void SetIsComponentUpdatingData(bool Value);
    bool IsUpdatingTerminalHVAC() const { return FUpdatingTerminalHVAC > 0; }
    void SetIsUpdatingTerminalHVAC(bool Value);
    bool IsUpdatingTerminalHVACBP() const { return FUpdatingTerminalHVACBP > 0; }
    void SetIsUpdatingTerminalHVACBP(bool Value);
    std::int32_t ProjectLoadingCount() const { return FProjectLoading; }
    std::int32_t DisplayingDataCount() const { return FDisplayingData; }
    std::int32_t UpdatingDataCount() const { return FUpdatingData; }
    std::int32_t ComponentUpdatingDataCount() const { return FComponentUpdatingData; }
    std::int32_t UpdatingTerminalHVACCount() const { return FUpdatingTerminalHVAC; }
    std::int32_t UpdatingTerminalHVACBPCount() const { return FUpdatingTerminalHVACBP; }

    bool ComboInit() const { return FComboInit; }
    void SetComboInit(bool Value) { FComboInit = Value; }
    TNotifyEvent OnDataChange;
    TNotifyEvent OnSimDataChange;
    TNotifyEvent OnMeasureDataChange;

    bool CalculateAndQuit() const { return FCalculateAndQuit; }
    void SetCalculateAndQuit(bool Value) { FCalculateAndQuit = Value; }
    const std::string& ProjectAutoLoaded() const { return FProjectAutoLoaded; }
    void SetProjectAutoLoaded(const std::string& Value) { FProjectAutoLoaded = Value; }
    TXJUnitMode UnitMode() const { return FUnitMode; }
    void SetUnitMode(TXJUnitMode Value) { FUnitMode = Value; }
    // Also copied into the control parameters.
    TXJProjectKind ProjectKind() const { return FProjectKind; }
    void SetProjectKind(TXJProjectKind Value);
    TXJBuildingKind BuildingKind() const { return FBuildingKind; }
    void SetBuildingKind(TXJBuildingKind Value);
    bool NewConstruction() const { return FProjectKind == pkNewConstruction; }
    bool ExistingBuilding() const { return !NewConstruction(); }
    // The open container's engine; seManual without a project.
    TXJSimEngine SimEngine() const;
    bool Simulation() const { return FProject && SimEngine() != seManual; }
    bool NoSimulation() const { return FProject && SimEngine() == seManual; }
    TXJFileType FileType() const;
    void SetFileType(TXJFileType Value) { FFileType = Value; }
    TXJProjectType EngineProjectType() const;
    static TXJProjectType Get_EngineProjectTypeByParam(bool NewConstruction);

    // The program's folder, with a trailing "/".
    const std::string& ApplicationPath() const { return FApplicationPath; }
    const std::string& HelpFile() const { return FHelpFile; }
    bool AdminMode() const { return FAdminMode; }
    void SetAdminMode(bool Value) { FAdminMode = Value; }
    bool ValidationMode() const { return FValidationMode; }
    void SetValidationMode(bool Value) { FValidationMode = Value; }
    bool ReadOnlyMode() const { return FReadOnlyMode; }
    void SetReadOnlyMode(bool Value) { FReadOnlyMode = Value; }
    bool AdminModeAllowed() const { return FAdminModeAllowed; }
    bool ValidationModeAllowed() const { return FValidationModeAllowed; }
    bool PrevalidationAllowed() const { return FPreValidationAllowed; }
    bool DerogationAllowed() const { return FDerogationAllowed; }
    TXJFlavour Flavour() const { return FFlavour; }
    bool SilentMode() const { return FSilentMode; }
    void SetSilentMode(bool Value) { FSilentMode = Value; }
    TXJUpdateFlags UpdateFlags() const { return FUpdateFlags; }
    void SetUpdateFlags(TXJUpdateFlags Value) { FUpdateFlags = Value; }
    TXJCalculationType CurrentCalculation() const { return FCurrentCalculation; }
    void SetCurrentCalculation(TXJCalculationType Value) { FCurrentCalculation = Value; }
    bool ShowMessagePME() const { return FShowMessagePME; }
    void SetShowMessagePME(bool Value) { FShowMessagePME = Value; }
    bool ProjectUpdatedDuringOpen() const { return FProjectUpdatedDuringOpen; }
    void SetProjectUpdatedDuringOpen(bool Value) { FProjectUpdatedDuringOpen = Value; }
    // Not owned.
    TXJProjectKindRules* Rules() const { return FRules; }
    void SetRules(TXJProjectKindRules* Value) { FRules = Value; }
    // Whether the programs of the current calculation's engine were found by Initialize.
    bool EnginePresent() const { return FEnginePresent; }
    // The engine's folder of the parameters (DOE-2.1E DOEPath, DOE-2.2 DOE22Path, EnergyPlus EPLUSPath) and the
    // programs a run starts there: "doebdl.exe" and "doesim.exe" for either DOE-2, the wrappers "Epl-run1.bat"
    // and "Epl-run2.bat" for EnergyPlus. Empty for an undefined engine.
    std::string EngineFolder(TXJCalculationType Engine) const;
    static std::vector<std::string> EnginePrograms(TXJCalculationType Engine);
    // Every program of the engine is a file of its folder, whatever the letter case of its name (the run looks
    // them up that way too).
    bool CheckEnginePrograms(TXJCalculationType Engine) const;
    // The programs of the engine that its folder lacks (all of them when it has no folder), in run order.
    std::vector<std::string> MissingEnginePrograms(TXJCalculationType Engine) const;
    bool EngineInitialized() const { return m_bEngineInitialized; }
    std::int32_t LastError() const { return FLastError; }
    void SetLastError(std::int32_t Value) { FLastError = Value; }
    const std::string& TempEncryptionKey() const { return FTempEncryptionKey; }
    void SetTempEncryptionKey(const std::string& Value) { FTempEncryptionKey = Value; }
    TXJKALAppSwitches Switches;

    // Owned objects, handed out without ownership. The model is made when first asked for, as the start
    // would have left it: the main window does not wait for it.
    TXJProject* Engine() const;
    TXJCustomBuildingSpace* EngineSpaceRef() const { return Engine() ? FEngineSpaceRef : nullptr; }
    TXJCustomBuildingSpace* EngineSpaceProp() const { return Engine() ? FEngineSpaceProp : nullptr; }
    TXJParameters& Parameters() const { return *FParameters; }
    IXJProjectContainer* Project() const { return FProject.get(); }
    IXMLHintsDoc* Hints() const;
    std::shared_ptr<IXMLMessageDocument> KALNews() const { return FMessageDoc; }
    IXMLValidationDocumentPtr XMLValidation() const { return FValidationDoc; }
    const IXMLVocationContainerPtr& TemplateRoot() const { return FTemplateRoot; }
    const std::shared_ptr<plat::XmlDocument>& TemplateDoc() const { return FTemplateDoc; }
    plat::TXMLNodeClass RootClass() const { return FRootClass; }

    // Current items of the building being shown, one per building kind.
    IXMLCVCPtr CurrentCVCA() const { return FCurrentCVCAs[FBuildingKind]; }
    IXMLZonePtr CurrentZone() const { return FCurrentZones[FBuildingKind]; }
    IXMLRefroidisseurPtr CurrentChiller() const { return FCurrentChillers[FBuildingKind]; }
    IXMLChaudierePtr CurrentBoiler() const { return FCurrentBoilers[FBuildingKind]; }
    void SetCurrentCVCA(TXJBuildingKind Kind, IXMLCVCPtr Item) { FCurrentCVCAs[Kind] = std::move(Item); }
    void SetCurrentZone(TXJBuildingKind Kind, IXMLZonePtr Item) { FCurrentZones[Kind] = std::move(Item); }
    void SetCurrentChiller(TXJBuildingKind Kind, IXMLRefroidisseurPtr Item)
    {
        FCurrentChillers[Kind] = std::move(Item);
    }
    void SetCurrentBoiler(TXJBuildingKind Kind, IXMLChaudierePtr Item) { FCurrentBoilers[Kind] = std::move(Item); }
    void InitCurrents();

    const THelpFilter& HelpFilter() const { return FHelpFilter; }

    // How many of "Vocation.xml" and "Hints.xml" Folder lacks.
    static int CountMissingFiles(const std::string& Folder);

private:
    std::shared_ptr<IXMLMessageDocument> FMessageDoc;
    IXMLValidationDocumentPtr FValidationDoc;
    std::int32_t FDisplayingData = 0;
    std::int32_t FProjectLoading = 0;
    std::int32_t FUpdatingData = 0;
    std::int32_t FComponentUpdatingData = 0;
    std::int32_t FUpdatingTerminalHVAC = 0;
    std::int32_t FUpdatingTerminalHVACBP = 0;
    std::string FProjectAutoLoaded;
    bool FCalculateAndQuit = false;
    bool FComboInit = false;
    bool FProjectUpdatedDuringOpen = false;
    bool FShowMessagePME = false;
    TXJUnitMode FUnitMode = umIP;
    TXJProjectKind FProjectKind = pkNewConstruction;
    TXJBuildingKind FBuildingKind = bkReference;
    TXJFileType FFileType = ftUndefined;
    TXJProjectKindRules* FRules = nullptr;
    std::string FApplicationPath;
    std::string FHelpFile;
    bool FAdminMode = false;
    bool FValidationMode = false;
    bool FReadOnlyMode = false;
    bool FAdminModeAllowed = false;
    bool FValidationModeAllowed = false;
    bool FPreValidationAllowed = false;
    bool FDerogationAllowed = false;
    std::unique_ptr<TXMLHintsDoc> FHints;
    mutable std::unique_ptr<TXJProject> FEngine;   // made by Engine()
    mutable TXJCustomBuildingSpace* FEngineSpaceRef = nullptr;   // owned by the model's reference building
    mutable TXJCustomBuildingSpace* FEngineSpaceProp = nullptr;   // owned by the model's proposed building
    TXJLanguage FEngineLanguage = lgFrench;   // the language of the model's start
    TXJFlavour FFlavour = flUnknown;
    TXJCalculationType FCurrentCalculation = ctDOE2;
    std::array<IXMLCVCPtr, 2> FCurrentCVCAs;
    std::array<IXMLZonePtr, 2> FCurrentZones;
    std::array<IXMLRefroidisseurPtr, 2> FCurrentChillers;
    std::array<IXMLChaudierePtr, 2> FCurrentBoilers;
    THelpFilter FHelpFilter;
    bool m_bEngineInitialized = false;
    std::vector<std::unique_ptr<TXJItemList>> m_Lists;
    static constexpr int MaxCursors = 100;
    std::array<std::int16_t, MaxCursors> m_Cursors{};   // plat::TCursor values
    std::int32_t m_CursorIdx = 0;
    std::unique_ptr<TXJParameters> FParameters;
    bool FEnginePresent = false;
    std::int32_t FLastError = 0;
    IXMLVocationContainerPtr FTemplateRoot;
    std::shared_ptr<plat::XmlDocument> FTemplateDoc;
    std::unique_ptr<IXJProjectContainer> FProject;
    std::string FTempEncryptionKey;
    bool FSilentMode = false;
    TXJUpdateFlags FUpdateFlags;
    plat::TXMLNodeClass FRootClass = nullptr;

    void ReadCommandLine();
    void LoadListsFromTemplate();
    // The model's folders and its two linked spaces (InitMoteur step 3 without the language, step 4).
    void FinishMoteur() const;
    void SetOpenedProject(std::unique_ptr<IXJProjectContainer> Container);
    static void MoveCounter(std::int32_t& Counter, bool Value, const char* Name);
    bool ShowContents();
};

// The one instance; EInvalidOperation when it does not exist.
TXJKALApplication& KALApplication();
bool KALApplicationExists();

// Start-up and shut-down, in the program's order:
// - CreateKALApplication at unit initialisation (after the model's classes are registered), before the
//   application object and the forms;
// - StartKALApplication once the application object and the forms exist: Initialize with the template's root
//   class (plat::XmlClass<TXMLVocationContainer>()) and flavour flKAL; a missing or damaged installation file shows the installation message and
//   answers False, and the program ends;
// - FreeKALApplication at unit finalisation.
void CreateKALApplication();
bool StartKALApplication(plat::TXMLNodeClass RootClass, const std::string& FilesFolder = std::string());
void FreeKALApplication();
// Registers, with the program's ordered start-up, the model's classes (unless already registered) and then
// the project services (CreateKALApplication / FreeKALApplication).
void RegisterKALApplicationUnit();
