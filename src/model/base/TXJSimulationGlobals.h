#pragma once
// The process-wide state of the simulation model, as one object with an explicit set-up and release: the
// three template libraries, the report-analysis library, the schedule editor, the views on the variable
// library, the numbered strings, and the selectors that stand for an undefined project type, engine and
// rule type in library lookups. The current language itself is XJ.typesunit's CurrentLanguage, which every
// bilingual table reads; the object only reaches it.
//
// The slots are filled by the project's start-up (InitVar) and the family's run path and stay absent until
// then; readers treat an absent slot as absent, never as an error. Model objects keep plain pointers to the
// libraries and views for their whole life, so a slot is filled once: the libraries and the schedule editor
// are loaded again in place (Load...), and filling a slot that holds an object raises instead of freeing
// what others point at. Only Free (process end, or a reset between tests) frees them.
#include <array>
#include <memory>
#include <string>

#include "XJ.EE.Sim.Types.h"
#include "XJ.typesunit.h"

namespace plat {
class TStringList;
}   // namespace plat
class TBrelValueListEditor;
class TXJCustomInputFile;
class TXJInputFile;
class TXJScheduleEdit;
class TXJvarFile;

[[noreturn]] void XJRaiseGlobalSlotFilled();

// Owns one object of a class that may be incomplete here; Fill is instantiated where the class is complete
// and records how to free it.
template <class T>
class TXJGlobalSlot {
public:
    TXJGlobalSlot() = default;
    ~TXJGlobalSlot() { Reset(); }
    TXJGlobalSlot(const TXJGlobalSlot&) = delete;
    TXJGlobalSlot& operator=(const TXJGlobalSlot&) = delete;

    T* Get() const { return FObject; }
    T* operator->() const { return FObject; }
    explicit operator bool() const { return FObject != nullptr; }

    // Takes the object; raises EInvalidOperation when the slot already holds one (which stays).
    void Fill(std::unique_ptr<T> obj)
    {
        if (FObject) XJRaiseGlobalSlotFilled();
        FDeleter = [](T* p) { delete p; };
        FObject = obj.release();
    }
    // Frees the object; only the model's shut-down and reset do this.
    void Reset()
    {
        if (!FObject) return;
        T* p = FObject;
        FObject = nullptr;
        FDeleter(p);
    }

private:
    T* FObject = nullptr;
    void (*FDeleter)(T*) = nullptr;
};

class TXJSimulationGlobals {
public:
    static constexpr int NbSystemViews = 15;   // one per TXJHvacSystemType; view 14 serves sysNil

    TXJSimulationGlobals();
    ~TXJSimulationGlobals();
    TXJSimulationGlobals(const TXJSimulationGlobals&) = delete;
    TXJSimulationGlobals& operator=(const TXJSimulationGlobals&) = delete;

    // Libraries: engine templates ("doelib.txt", also the input file of a run), variable library
    // ("varlib.txt"), rates library ("RatesLib.txt").
    TXJGlobalSlot<TXJInputFile> TemplateLibrary;
    TXJGlobalSlot<TXJInputFile> VariableLibrary;
    TXJGlobalSlot<TXJInputFile> RatesLibrary;
    // Nothing in this system creates it: every reader must take it as absent.
    TXJGlobalSlot<TXJCustomInputFile> ReportAnalysisLibrary;
    TXJGlobalSlot<TXJScheduleEdit> ScheduleEdit;
    // The value-list editor whose configuration gives the variable groups their pick lists; the model reaches
    // it through SharedValueListEditor while the slot holds it.
    TXJGlobalSlot<TBrelValueListEditor> ValueListEditor;

    // Views on the variable library ("V.SYS" overridden by "V.SYS<n>", "V.PLANT_ASSIGNMENT", "V.PLANT",
    // "V.LOAD", "V.BUILDING", "V.PROJECT", "V.MNECB-A") and on the rates library ("XJ").
    std::array<TXJGlobalSlot<TXJvarFile>, NbSystemViews> SystemViews;
    TXJGlobalSlot<TXJvarFile> PlantAssignmentView;
    TXJGlobalSlot<TXJvarFile> PlantView;
    TXJGlobalSlot<TXJvarFile> LoadView;
    TXJGlobalSlot<TXJvarFile> RatesView;
    TXJGlobalSlot<TXJvarFile> BuildingView;
    TXJGlobalSlot<TXJvarFile> ProjectView;
    // The lines of "V.STRG-" followed by the language letter: numbered captions (ResultsCaptions).
    std::unique_ptr<plat::TStringList> Strings;
    TXJGlobalSlot<TXJvarFile> CodeView;

    // Loading: the first load creates the object, a later one reloads the same object in place (a missing
    // file keeps the library it holds), so every pointer to it stays valid.
    TXJInputFile& LoadTemplateLibrary(const std::string& FileName);
    TXJInputFile& LoadVariableLibrary(const std::string& FileName);
    TXJInputFile& LoadRatesLibrary(const std::string& FileName);
    // The value-list configuration file ("ValuesEditor" XML) whose groups the project, buildings and spaces
    // load before they read their variables: the editor is created on the first call and becomes the shared
    // one; a later call only changes its file.
    TBrelValueListEditor& LoadValueListConfig(const std::string& FileName);
    // The schedule library text of the project document, loaded and counted.
    TXJScheduleEdit& LoadScheduleEdit(const plat::TStringList& LibraryText);

    // Stand for an undefined selector of a library lookup.
    TXJProjectType CurrentProjectType = ptUndefined;
    TXJCalculationType CurrentCalculationType = ctUndefined;
    TXJRuleType CurrentRuleType = rtUndefined;

    // The model's language (XJ.typesunit's CurrentLanguage).
    TXJLanguage Language() const;
    void SetLanguage(TXJLanguage Value);

    // Line Index of the numbered strings; empty when they are not loaded or the line does not exist.
    std::string ResultsCaption(int Index) const;

    // Frees the objects (the value-list editor first, no longer shared, then the libraries and the views) and
    // leaves every slot absent.
    void Free();
    // Back to the start state: everything freed, selectors undefined, language French.
    void Reset();
};

// The one model state of the process.
TXJSimulationGlobals& SimulationGlobals();
// Start-up of the model: the start state (also between tests).
void InitSimulationGlobals();
// Releases the libraries, the editor, the views and the strings; an absent object is skipped.
void FreeSimulationGlobals();
// Registers the model state with the platform's ordered start-up (init: the start state; finalisation:
// FreeSimulationGlobals).
void RegisterSimulationGlobals();
