/*
 * Implements the application object's two-step creation, its named-object repository, its cursor
 * stack and interface-event counter, and the globals that hold the single instance.
 * DoCreateApplicationObject makes an object through the stored class reference and runs its
 * virtual Create(). Only after that does it replace gAppInstance, and it registers an exit handler
 * once. Create() loads the configuration options before the command-line options and the version
 * information, because LoadVersionsInfo and DoUpdate read FConfigOptions. The repository keeps a
 * vector sorted by name, letter case ignored, and every lookup goes through Position's binary
 * search.
 */
#include "Brel.App.h"

#include "Plat.UIServices.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Brel.Debug.h"
#include "Brel.ProgramInfo.h"
#include "Brel.SystemUtils.h"
#include "Brel.Versions.h"
#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"

namespace {

const char* const ConfigFileName = "Brel.Application.Config";
const char* const ConfigResourceName = "BrelApplicationConfig";

// Owns the one object; FreeApplicationObject, InitializeBrelApp, FinalizeBrelApp and the exit
// handler each reset it.
std::unique_ptr<TBrelApplication> gAppInstance;
TBrelApplicationClass gApplicationClass = &NewApplicationObject<TBrelApplication>;
bool gExitHandlerRegistered = false;
// Set only by the exit handler; ProgramExiting reports it.
bool gProgramExiting = false;

// exit() called anywhere (the window system ends the program so when its display goes away) runs the
// destructors of the globals in an order that C++ leaves open between files, and the application object's forms
// reach other globals (the localizer). Registered once the first object exists, this runs before the destructor
// of every global made until then, so the object goes first.
void FreeApplicationObjectAtExit()
{
    // Set before the reset, so the object's forms already see ProgramExiting as true while they
    // are being destroyed.
    gProgramExiting = true;
    gAppInstance.reset();
}

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TBrelVariableRepository

TBrelVariableRepository::TBrelVariableRepository() = default;

TBrelVariableRepository::~TBrelVariableRepository() { Clear(); }

// Uses lower_bound to find the first item not below Name, letter case ignored. With names "Alpha",
// "Gamma": "beta" gives 1 with Found false, and "GAMMA" gives 1 with Found true. This needs FList
// to stay sorted.
std::size_t TBrelVariableRepository::Position(const std::string& Name, bool& Found) const
{
    const auto it = std::lower_bound(FList.begin(), FList.end(), Name, [](const TItem& item, const std::string& n) {
        return plat::CompareText(item.Name, n) < 0;
    });
    Found = it != FList.end() && plat::CompareText(it->Name, Name) == 0;
    return static_cast<std::size_t>(it - FList.begin());
}

void TBrelVariableRepository::AddItem(const std::string& Name, std::shared_ptr<void> Obj, std::type_index Type)
{
    // Checked before the search, so an item with no object never enters the list.
    if (!Obj) throw plat::EArgumentError("Aucun objet à ajouter sous le nom « " + Name + " »");
    bool found = false;
    const std::size_t i = Position(Name, found);
    // Throwing destroys the shared_ptr parameter, which frees the new object; the item already
    // present is untouched.
    if (found) throw plat::EListError("La variable « " + Name + " » existe déjà");
    // Inserting at the position Position answered keeps FList sorted for every later binary
    // search.
    FList.insert(FList.begin() + static_cast<std::ptrdiff_t>(i), TItem{Name, std::move(Obj), Type});
}

void* TBrelVariableRepository::FindItem(const std::string& Name, std::type_index Type, bool Required) const
{
    bool found = false;
    const std::size_t i = Position(Name, found);
    if (!found) {
        if (Required) throw plat::EListError("La variable « " + Name + " » n'existe pas");
        return nullptr;
    }
    // The match is exact on the typeid given to Add. An object read back as a base class of its
    // stored class raises too.
    if (FList[i].Type != Type) throw plat::EIntfCastError("La variable « " + Name + " » n'est pas du type demandé");
    return FList[i].Obj.get();
}

bool TBrelVariableRepository::Exists(const std::string& Name) const
{
    bool found = false;
    Position(Name, found);
    return found;
}

bool TBrelVariableRepository::Remove(const std::string& Name)
{
    bool found = false;
    const std::size_t i = Position(Name, found);
    if (!found) return false;
    // Out of the list before it is freed, so a destructor that looks the repository up does not find it.
    const std::shared_ptr<void> obj = std::move(FList[i].Obj);
    FList.erase(FList.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
}

void TBrelVariableRepository::Clear()
{
    while (!FList.empty()) {
        // Each object leaves the list before it is freed, and taking from the back frees them last
        // to first.
        const std::shared_ptr<void> obj = std::move(FList.back().Obj);
        FList.pop_back();
    }
}

const std::string& TBrelVariableRepository::Names(int Index) const
{
    // Negative and too-large indexes both raise, so the size_t conversion below never wraps.
    if (Index < 0 || Index >= Count())
        throw plat::EListError("Index de liste hors limites (" + std::to_string(Index) + ")");
    return FList[std::size_t(Index)].Name;
}

// ---------------------------------------------------------------------------------------------------------
// TBrelApplication

TBrelApplication::TBrelApplication() = default;

TBrelApplication::~TBrelApplication()
{
    // Frees the option stores, the dialogs, the repository's objects and then the version
    // information, in that order. The repository's objects are therefore freed while the version
    // information still exists.
    FParamOptions.reset();
    FConfigOptions.reset();
    FBrelDlg.reset();
    FVariablesRep.reset();
    FVersionsInfo.reset();
}

void TBrelApplication::Create()
{
    FFolder = ProgramFolder();
    FTempFolder = TBrelOS::TempFolder();
    FLanguage = GetDefaultLanguage();
    FBrelDlg = std::make_unique<TBrelDlg>();
    FVariablesRep = std::make_unique<TBrelVariableRepository>();
    // Cleared so that it stays null when neither a file nor a resource exists; ConfigOptions()
    // then answers null.
    FConfigOptions.reset();
    LoadConfigOptions();
    FParamOptions = std::make_unique<TBrelOptions>();
    ParseCommandLine();
    FVersionsInfo = std::make_unique<TBrelVersionsInfo>();
    LoadVersionsInfo();
    // Read from the command-line switches with default false, so an update runs only when asked
    // for. A successful update asks the interface to end the program.
    if (FParamOptions->GetSwitchState("FORCE_UPDATE", false)) DoUpdate();
}

void TBrelApplication::LoadConfigOptions()
{
    const std::string fileName = FFolder + ConfigFileName;
    // A configuration file beside the program takes precedence; the embedded resource is read only
    // when that file is absent.
    if (plat::FileExists(fileName)) {
        auto options = std::make_unique<TBrelOptions>();
        plat::TStringList sl;
        sl.LoadFromFile(fileName);
        options->SetStrings(sl);
        // The store is filled before it replaces FConfigOptions, so a load that throws never
        // leaves a half-read store installed.
        FConfigOptions = std::move(options);
        return;
    }
    std::string text;
    if (FindProgramResource(ConfigResourceName, text)) {
        FConfigOptions = std::make_unique<TBrelOptions>();
        FConfigOptions->SetText(plat::DecodeFileText(text));
    }
}

void TBrelApplication::ParseCommandLine()
{
    // "-name" or "/name", "-name:value": the name ends at the first colon, the value is everything after it.
    // One line break that ends the argument is not part of it; an argument holding another is no option.
    for (const std::string& arg : ProgramArguments()) {
        if (IsPathArgument(arg)) continue;   // a file or folder name (a project to open) is not an option
        std::string_view s = arg;
        // Example: "-lang:fr\n" loses its last line break. It then gives switch "lang" set and
        // value "fr". "-a:b:c" gives name "a" with value "b:c", and "/FORCE_UPDATE" sets the
        // switch only.
        if (!s.empty() && s.back() == '\n') s.remove_suffix(1);
        // Arguments without a leading "-" or "/", and arguments holding an inner line break, are
        // skipped.
        if (s.empty() || (s[0] != '-' && s[0] != '/') || s.find('\n') != std::string_view::npos) continue;
        s.remove_prefix(1);
        const std::size_t colon = s.find(':');
        const std::string name(s.substr(0, colon));
        FParamOptions->SetSwitchState(name, true);
        if (colon != std::string_view::npos) FParamOptions->SetParamValue(name, std::string(s.substr(colon + 1)));
    }
}

void TBrelApplication::SetBrelDlg(std::unique_ptr<TBrelDlg> Value) { FBrelDlg = std::move(Value); }

void TBrelApplication::LoadVersionsInfo() { FVersionsInfo->Load(ProgramFileName(), FConfigOptions.get()); }

void TBrelApplication::DoUpdate()
{
    // When RunUpdate answers false, the program keeps running.
    if (FVersionsInfo->RunUpdate(FConfigOptions.get(), FTempFolder)) plat::UI().TerminateApplication();
}

bool TBrelApplication::ShowHelp(int /*TopicID*/)
{
    if (OnHelpContents) OnHelpContents();
    return true;
}

// Runs OnHelpContents itself and again through the string overload. This overload answers false,
// while the other two answer true.
bool TBrelApplication::ShowHelp(IBrelControl* /*Ctrl*/)
{
    if (OnHelpContents) OnHelpContents();
    ShowHelp(std::string());
    return false;
}

bool TBrelApplication::ShowHelp(const std::string& /*TopicURL*/)
{
    if (OnHelpContents) OnHelpContents();
    return true;
}

std::unique_ptr<TBrelTempFolder> TBrelApplication::NewTempFolder(const std::string& Folder)
{
    // An empty Folder selects FTempFolder, the folder from TBrelOS::TempFolder or the one set by
    // SetTempFolder.
    return std::make_unique<TBrelTempFolder>(Folder.empty() ? FTempFolder : Folder);
}

// Builds a fresh dialog object with no language argument, not the stored FBrelDlg.
void TBrelApplication::ShowMessage(const std::string& Msg) { TBrelDlg().ShowMessage(Msg); }

int TBrelApplication::ShowDialogError(const std::string& Msg, const std::string& Title, const std::string& SousMsg,
                                      const std::string& ExpandedStr)
{
    // The dialog is built with FLanguage and offers only an OK button; the result is the dialog's
    // answer.
    return TBrelDlg(FLanguage).MessageDlg(Msg, plat::mtError, TBrelMsgDlgButtons{bmbOK}, 0, Title, SousMsg, ExpandedStr,
                                          0);
}

int TBrelApplication::ShowDialogErrorWithVerification(const std::string& Msg, const std::string& VerificationMsg,
                                                      bool& VerificationResult, const std::string& Title,
                                                      const std::string& SousMsg, const std::string& ExpandedStr)
{
    return TBrelDlg(FLanguage).MessageDlgWithVerification(Msg, plat::mtError, TBrelMsgDlgButtons{bmbOK}, 0,
                                                          VerificationMsg, VerificationResult, Title, SousMsg,
                                                          ExpandedStr);
}

int TBrelApplication::ShowDialogInformation(const std::string& Msg, const std::string& Title,
                                            const std::string& SousMsg, const std::string& ExpandedStr)
{
    // A default-constructed dialog is used here, without FLanguage, unlike the two error dialogs.
    return TBrelDlg().MessageDlg(Msg, plat::mtInformation, TBrelMsgDlgButtons{bmbOK}, 0, Title, SousMsg, ExpandedStr,
                                 0);
}

int TBrelApplication::ShowDialogQuestion(const std::string& Msg, TBrelMsgDlgButtons Buttons, const std::string& Title,
                                         const std::string& SousMsg, const std::string& ExpandedStr)
{
    // The information type, as the frame always did, not the confirmation type.
    return TBrelDlg().MessageDlg(Msg, plat::mtInformation, Buttons, 0, Title, SousMsg, ExpandedStr, 0);
}

void TBrelApplication::SetCursor(plat::TCursor Cursor)
{
    plat::IUIServices& ui = plat::UI();
    // Example with MaxCursors 100: the first 100 calls push the screen's cursor. The 101st saves
    // it in FOverflowCursor and counts 1. The 102nd only counts 2. While the overflow count is
    // above zero, FCursorsIdx cannot change.
    if (FCursorsIdx < MaxCursors && FCursorsOverflow == 0) {
        FCursors[std::size_t(FCursorsIdx)] = ui.GetCursor();
        ++FCursorsIdx;
    } else {
        if (FCursorsOverflow == 0) FOverflowCursor = ui.GetCursor();
        ++FCursorsOverflow;
    }
    ui.SetCursor(Cursor);
}

void TBrelApplication::RestoreCursor()
{
    if (FCursorsOverflow > 0) {
        // Only the restore that brings the count back to zero sets a cursor. The restores before
        // it leave the screen as it is.
        if (--FCursorsOverflow == 0) plat::UI().SetCursor(FOverflowCursor);
        return;
    }
    // A restore with nothing saved does nothing.
    if (FCursorsIdx <= 0) return;
    --FCursorsIdx;
    plat::UI().SetCursor(FCursors[std::size_t(FCursorsIdx)]);
}

void TBrelApplication::SetUIEventsDisabled(bool Value)
{
    if (Value) {
        ++FUIEventsDisabled;
        return;
    }
    // The counter never goes below zero: an unmatched False raises instead.
    if (FUIEventsDisabled <= 0) throw plat::EInvalidOperation("ERREUR : FUIEventsDisabled à Zero !!!");
    --FUIEventsDisabled;
}

// ---------------------------------------------------------------------------------------------------------
// Globals

TBrelApplication* AppInstance() { return gAppInstance.get(); }

TBrelApplicationClass ApplicationClass() { return gApplicationClass; }

bool CreateApplicationObject(TBrelApplicationClass AppClass)
{
    // The class is kept even when creation fails, so a later DoCreateApplicationObject tries the
    // same class again.
    gApplicationClass = AppClass;
    return DoCreateApplicationObject();
}

bool DoCreateApplicationObject()
{
    try {
        std::unique_ptr<TBrelApplication> app = gApplicationClass();
        // A throwing Create() destroys the new object through its unique_ptr, and gAppInstance
        // keeps its previous value.
        app->Create();
        // Moving in frees any previous object at this point.
        gAppInstance = std::move(app);
        // atexit answers 0 on success; a failed registration leaves the flag false, so the next
        // creation tries again.
        if (!gExitHandlerRegistered) gExitHandlerRegistered = std::atexit(FreeApplicationObjectAtExit) == 0;
        return true;
    } catch (...) {
        return false;
    }
}

bool FreeApplicationObject()
{
    gAppInstance.reset();
    return true;
}

bool ProgramExiting() { return gProgramExiting; }

void InitializeBrelApp()
{
    GetDebugInfo().LogUnitUsed(UnitVersionLine("Brel.App.cpp"));
    gAppInstance.reset();
    // Restores the default class, so creation without an explicit class makes a plain
    // TBrelApplication.
    gApplicationClass = &NewApplicationObject<TBrelApplication>;
}

void FinalizeBrelApp() { gAppInstance.reset(); }
