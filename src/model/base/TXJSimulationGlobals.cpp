#include "TXJSimulationGlobals.h"

#include "Plat.Startup.h"
#include "Plat.StringList.h"

TXJSimulationGlobals::TXJSimulationGlobals() = default;

TXJSimulationGlobals::~TXJSimulationGlobals()
{
    Free();
}

TXJLanguage TXJSimulationGlobals::Language() const
{
    return CurrentLanguage;
}

void TXJSimulationGlobals::SetLanguage(TXJLanguage Value)
{
    CurrentLanguage = Value;
}

std::string TXJSimulationGlobals::ResultsCaption(int Index) const
{
    if (!Strings || Index < 0 || Index >= Strings->Count()) return std::string();
    return Strings->Get(Index);
}

void TXJSimulationGlobals::Free()
{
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
    static TXJSimulationGlobals globals;
    return globals;
}

void InitSimulationGlobals()
{
    SimulationGlobals().Reset();
}

void FreeSimulationGlobals()
{
    SimulationGlobals().Free();
}

void RegisterSimulationGlobals()
{
    plat::RegisterUnit("TXJSimulationGlobals", InitSimulationGlobals, FreeSimulationGlobals);
}
