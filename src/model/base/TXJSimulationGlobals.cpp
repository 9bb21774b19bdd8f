/*
 * Holds the model's process-wide state as one function-local object. Each Load function either
 * creates a slot's object on the first call or reloads the existing object in place. Free empties
 * every slot, and Reset also restores the selectors and the language. Both are tied to the
 * platform's unit start-up through RegisterSimulationGlobals.
 */
#include "TXJSimulationGlobals.h"

#include "Brel.ValEdit.h"
#include "Plat.Exceptions.h"
#include "Plat.Startup.h"
#include "Plat.StringList.h"
#include "TXJInputFile.h"
#include "TXJScheduleEdit.h"
#include "TXJvarFile.h"

void XJRaiseGlobalSlotFilled()
{
    throw plat::EInvalidOperation(
        "Objet global du modèle déjà chargé : il se recharge en place, d'autres objets le désignent");
}

namespace {

// Either reloads the object already in the slot or creates one from the file, and returns that
// object, so pointers taken earlier stay valid.
TXJInputFile& LoadLibrary(TXJGlobalSlot<TXJInputFile>& slot, const std::string& FileName)
{
    if (slot)
        slot->loadLib(FileName);
    else
        slot.Fill(XJCreate<TXJInputFile>(FileName));
    return *slot.Get();
}

}   // namespace

TXJSimulationGlobals::TXJSimulationGlobals() = default;

TXJSimulationGlobals::~TXJSimulationGlobals() { Free(); }

TXJLanguage TXJSimulationGlobals::Language() const { return CurrentLanguage; }

void TXJSimulationGlobals::SetLanguage(TXJLanguage Value) { CurrentLanguage = Value; }

std::string TXJSimulationGlobals::ResultsCaption(int Index) const
{
    // A negative index or one at Count or beyond gives an empty string rather than an error.
    if (!Strings || Index < 0 || Index >= Strings->Count()) return std::string();
    return Strings->Get(Index);
}

TXJInputFile& TXJSimulationGlobals::LoadTemplateLibrary(const std::string& FileName)
{
    return LoadLibrary(TemplateLibrary, FileName);
}

TXJInputFile& TXJSimulationGlobals::LoadVariableLibrary(const std::string& FileName)
{
    return LoadLibrary(VariableLibrary, FileName);
}

TXJInputFile& TXJSimulationGlobals::LoadRatesLibrary(const std::string& FileName)
{
    return LoadLibrary(RatesLibrary, FileName);
}

TXJScheduleEdit& TXJSimulationGlobals::LoadScheduleEdit(const plat::TStringList& LibraryText)
{
    // Created with no file name, so SaveLib on this editor counts the schedules but writes nothing
    // to disk.
    if (!ScheduleEdit) ScheduleEdit.Fill(XJCreate<TXJScheduleEdit>());
    ScheduleEdit->LoadText(LibraryText);
    return *ScheduleEdit.Get();
}

TBrelValueListEditor& TXJSimulationGlobals::LoadValueListConfig(const std::string& FileName)
{
    if (!ValueListEditor) ValueListEditor.Fill(std::make_unique<TBrelValueListEditor>());
    ValueListEditor->SetConfigFileName(FileName);
    // Each call points the shared editor at this slot's object again.
    SharedValueListEditor = ValueListEditor.Get();
    return *ValueListEditor.Get();
}

void TXJSimulationGlobals::Free()
{
    // The shared pointer is cleared only while it still points at this editor, and before the
    // editor is freed, so it never dangles.
    if (ValueListEditor && SharedValueListEditor == ValueListEditor.Get()) SharedValueListEditor = nullptr;
    ValueListEditor.Reset();
    TemplateLibrary.Reset();
    VariableLibrary.Reset();
    RatesLibrary.Reset();
    ReportAnalysisLibrary.Reset();
    ScheduleEdit.Reset();
    for (auto& view : SystemViews) view.Reset();
    PlantAssignmentView.Reset();
    PlantView.Reset();
    LoadView.Reset();
    RatesView.Reset();
    BuildingView.Reset();
    ProjectView.Reset();
    Strings.reset();
    CodeView.Reset();
}

void TXJSimulationGlobals::Reset()
{
    Free();
    CurrentProjectType = ptUndefined;
    CurrentCalculationType = ctUndefined;
    CurrentRuleType = rtUndefined;
    CurrentLanguage = lgFrench;
}

TXJSimulationGlobals& SimulationGlobals()
{
    // Built on first use and destroyed at process exit, where the destructor calls Free.
    static TXJSimulationGlobals globals;
    return globals;
}

void InitSimulationGlobals() { SimulationGlobals().Reset(); }

void FreeSimulationGlobals() { SimulationGlobals().Free(); }

void RegisterSimulationGlobals()
{
    plat::RegisterUnit("TXJSimulationGlobals", InitSimulationGlobals, FreeSimulationGlobals);
}
