#pragma once
// What an EnergyPlus building of the tests needs: the factories, the engines and the links to its calculation.
#include <string>

#include "TXJBuildingLinks.h"
#include "TXJCustomCalculation.h"
#include "TXJSimulationGlobals.h"
#include "TempDir.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Registration.h"

namespace eplustest {

// Fresh globals, every factory and engine, the building links; a calculation answers its own type.
inline void RegisterEngineAndLinks()
{
    InitSimulationGlobals();
    RegisterModelFactories();
    RegisterEngineFactories();
    RegisterBuildingModelLinks();
    BuildingLinks().CalculationType = [](const TXJCustomCalculation* c) { return c ? c->TypeOf() : ctUndefined; };
}

// The building's files are those of Dir ("Moteur" + suffix); its listing is the calculation's output.
inline void UseFolder(const TempDir& Dir)
{
    BuildingLinks().CalculationListingExtension = [](const TXJCustomCalculation* c, TXJRunListing) {
        return c ? c->OutputFileExt() : std::string();
    };
    ModelLinks().BuildingFileName = [&Dir](const TXJCustomBuilding*) { return Dir / "Moteur"; };
}

}   // namespace eplustest
