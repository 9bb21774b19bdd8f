/*
 * Maps names in the plant views to values, and maps one text to a pump start-and-stop type. Each
 * reader passes a null view through as -1 or an empty text without touching the library.
 */
#include "XJ.EE.Sim.Basics.Views.h"

#include "Plat.Text.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarFile.h"

namespace {

// The DOE-2 words of the pump start-and-stop control, by TXJStartStopPumpControlType.
constexpr const char* PumpStartStopNames[] = {"x", "STANDBY", "DEMAND-ONLY"};

}   // namespace

const TXJvarFile* XJPlantView() { return SimulationGlobals().PlantView.Get(); }

const TXJvarFile* XJPlantAssignmentView() { return SimulationGlobals().PlantAssignmentView.Get(); }

int XJViewI(const TXJvarFile* View, const std::string& Name, int Index)
{
    return View ? View->GetVarI(Name, Index) : -1;
}

double XJViewF(const TXJvarFile* View, const std::string& Name, int Index)
{
    return View ? View->GetVarF(Name, Index) : -1;
}

std::string XJViewS(const TXJvarFile* View, const std::string& Name, int Index)
{
    return View ? View->GetVarS(Name, Index) : std::string();
}

TXJStartStopPumpControlType XJViewPumpControl(const TXJvarFile* View, const std::string& Name)
{
    const std::string text = XJViewS(View, Name);
    // The matching position is cast straight to TXJStartStopPumpControlType, so the keyword array
    // must keep that enum's order. Text that matches none of the three keywords gives
    // sspcUndefined.
    for (int i = 0; i < 3; ++i)
        if (plat::SameText(PumpStartStopNames[i], text)) return static_cast<TXJStartStopPumpControlType>(i);
    return sspcUndefined;
}
