#pragma once
// The frame's application object: one per process, built from a class reference so that every program of
// the family supplies its own descendant. It gathers the program and temporary folders, the interface
// language, the message dialogs, the configuration and command-line option stores and the version
// information, and keeps a cursor stack and a counter that suspends interface events.
//
// Construction runs in two steps, as the design asks for virtual constructors: the C++ constructor only
// sets defaults; the virtual Create() does the work, each descendant's Create() running its parent's first.
// CreateApplicationObject does both.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Brel.Dialogs.Vista.h"
#include "Brel.Localisation.h"
#include "Brel.Options.h"
#include "Plat.UIServices.h"

namespace plat {
class TMemIniFile;
class TStringList;
}   // namespace plat
class TBrelTempFolder;
class TBrelVersionsInfo;

// A window or control of the user interface as the frame's plain C++ sees it; the window classes implement
// it. Non-owning everywhere.
class IBrelControl {
public:
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool Value) = 0;

    virtual ~IBrelControl() = default;
};

// The application's owning list of named objects, sorted by name (letter case ignored). An object of any
// class is added under a name and owned by the repository from then on; it is read back as the class it
// was added as. The objects are freed, last to first, with the repository.
class TBrelVariableRepository {
public:
    TBrelVariableRepository();
    ~TBrelVariableRepository();
    TBrelVariableRepository(const TBrelVariableRepository&) = delete;
    TBrelVariableRepository& operator=(const TBrelVariableRepository&) = delete;

    // Takes the object under Name and answers it. A name already present raises EListError and frees Obj
    // (the object already there stays); no object raises EArgumentError.
    template <class T>
    T& Add(const std::string& Name, std::unique_ptr<T> Obj)
    {
        T* const p = Obj.get();
        AddItem(Name, std::shared_ptr<void>(std::move(Obj)), typeid(T));
        return *p;
    }
    // The object under Name; null when there is none. One added as another class raises EIntfCastError.
    template <class T>
    T* Find(const std::string& Name) const
    {
        return static_cast<T*>(FindItem(Name, typeid(T), false));
    }
    // The same, an absent name raising EListError.
    template <class T>
    T& Get(const std::string& Name) const
    {
        return *static_cast<T*>(FindItem(Name, typeid(T), true));
    }
    bool Exists(const std::string& Name) const;
    // Frees the object under Name; false when there is none.
    bool Remove(const std::string& Name);
    // Frees every object, last to first.
    void Clear();
    int Count() const { return static_cast<int>(FList.size()); }
    // The names in order; EListError out of range.
    const std::string& Names(int Index) const;

private:
    struct TItem {
        std::string Name;
        std::shared_ptr<void> Obj;   // owns it; the deleter knows its class
        std::type_index Type;
    };
    std::vector<TItem> FList;   // sorted by name, letter case ignored

    void AddItem(const std::string& Name, std::shared_ptr<void> Obj, std::type_index Type);
    void* FindItem(const std::string& Name, std::type_index Type, bool Required) const;
    // The position of Name, or where it would go; Found tells which.
    std::size_t Position(const std::string& Name, bool& Found) const;
};

using TShowHelp = std::function<void(IBrelControl* Sender)>;

class TBrelApplication {
public:
    static constexpr int MaxCursors = 100;

    TBrelApplication();
    virtual ~TBrelApplication();
    TBrelApplication(const TBrelApplication&) = delete;
    TBrelApplication& operator=(const TBrelApplication&) = delete;

    // The construction steps (folders, language, dialogs, option stores, version information,
    // forced update). A descendant runs its parent's Create() first.
    virtual void Create();
    // Open the table of contents of the help (OnHelpContents).
    virtual bool ShowHelp(int TopicID);
    virtual bool ShowHelp(IBrelControl* Ctrl);
    virtual bool ShowHelp(const std::string& TopicURL);
    // Downloads the installer named by the update information, starts it when its signature
    // verifies, then asks the user-interface services to end the application.
    virtual void DoUpdate();

    const std::string& Folder() const { return FFolder; }   // with trailing "/"
    TBrelLangue LanguageID() const { return FLanguage; }
    void SetLanguageID(TBrelLangue Value) { FLanguage = Value; }
    TBrelDlg& BrelDlg() { return *FBrelDlg; }
    void SetBrelDlg(std::unique_ptr<TBrelDlg> Value);
    TShowHelp OnShowHelp;   // for the user interface; the frame never calls it
    TBrelOptions& ParamOptions() { return *FParamOptions; }
    // Null when the installation has no configuration.
    TBrelOptions* ConfigOptions() { return FConfigOptions.get(); }
    TBrelVersionsInfo& VersionsInfo() { return *FVersionsInfo; }
    TBrelVariableRepository& Variables() { return *FVariablesRep; }
    const std::string& TempFolder() const { return FTempFolder; }
    void SetTempFolder(const std::string& Value) { FTempFolder = Value; }

    // The window layer fills these (non-owning / handlers): the main window, what opens the help's table of
    // contents.
    IBrelControl* MainForm() const { return FMainForm; }
    void SetMainForm(IBrelControl* Value) { FMainForm = Value; }
    std::function<void()> OnHelpContents;

    // A new temporary folder inside Folder, or inside TempFolder when Folder is empty; the caller owns it.
    std::unique_ptr<TBrelTempFolder> NewTempFolder(const std::string& Folder);

    void ShowMessage(const std::string& Msg);
    int ShowDialogError(const std::string& Msg, const std::string& Title = std::string(),
                        const std::string& SousMsg = std::string(), const std::string& ExpandedStr = std::string());
    int ShowDialogErrorWithVerification(const std::string& Msg, const std::string& VerificationMsg,
                                        bool& VerificationResult, const std::string& Title = std::string(),
                                        const std::string& SousMsg = std::string(),
                                        const std::string& ExpandedStr = std::string());
    int ShowDialogInformation(const std::string& Msg, const std::string& Title = std::string(),
                              const std::string& SousMsg = std::string(),
                              const std::string& ExpandedStr = std::string());
    int ShowDialogQuestion(const std::string& Msg, TBrelMsgDlgButtons Buttons, const std::string& Title = std::string(),
                           const std::string& SousMsg = std::string(), const std::string& ExpandedStr = std::string());

    // Saves the screen's cursor and sets another; RestoreCursor puts the last saved one back. At most
    // MaxCursors are saved: deeper calls still set the cursor, and their restores bring back the cursor that
    // was on screen when the stack filled. A restore with nothing saved does nothing.
    void SetCursor(plat::TCursor Cursor);
    void RestoreCursor();
    int CursorDepth() const { return FCursorsIdx + FCursorsOverflow; }

    // Nesting counter: True adds 1; False subtracts 1 and raises "ERREUR : FUIEventsDisabled à Zero !!!"
    // when the counter is already at 0.
    bool UIEventsDisabled() const { return FUIEventsDisabled > 0; }
    void SetUIEventsDisabled(bool Value);

protected:
    void LoadConfigOptions();
    void ParseCommandLine();
    void LoadVersionsInfo();

private:
    std::string FFolder;
    TBrelLangue FLanguage = blFR;
    std::unique_ptr<TBrelDlg> FBrelDlg;
    std::unique_ptr<TBrelOptions> FParamOptions;
    std::unique_ptr<TBrelOptions> FConfigOptions;
    std::unique_ptr<TBrelVersionsInfo> FVersionsInfo;
    std::unique_ptr<TBrelVariableRepository> FVariablesRep;
    std::string FTempFolder;
    std::array<plat::TCursor, MaxCursors> FCursors{};
    int FCursorsIdx = 0;
    int FCursorsOverflow = 0;
    plat::TCursor FOverflowCursor = plat::crDefault;
    int FUIEventsDisabled = 0;
    IBrelControl* FMainForm = nullptr;
};

// The class reference: makes a new, not yet created, object of the class.
using TBrelApplicationClass = std::unique_ptr<TBrelApplication> (*)();
template <class T>
std::unique_ptr<TBrelApplication> NewApplicationObject()
{
    return std::make_unique<T>();
}

// The one application object; null before creation and after release.
TBrelApplication* AppInstance();
TBrelApplicationClass ApplicationClass();

// Stores the class, then DoCreateApplicationObject.
bool CreateApplicationObject(TBrelApplicationClass AppClass);
template <class T>
bool CreateApplicationObject()
{
    return CreateApplicationObject(&NewApplicationObject<T>);
}
// A new object of ApplicationClass, constructed and created; True. A failure during construction is caught,
// not shown, and gives False; AppInstance then keeps its previous value. The first object made also registers
// the object's release at exit(), ahead of the globals' destructors.
bool DoCreateApplicationObject();
bool FreeApplicationObject();
// True once exit() has begun freeing the application object: its forms then leave the windows alone.
bool ProgramExiting();

// Start-up of the unit: its version line, no object, the class TBrelApplication. Shut-down frees the object.
void InitializeBrelApp();
void FinalizeBrelApp();
