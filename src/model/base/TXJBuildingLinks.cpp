/*
 * Holds the process-wide building links and fills the model links that answer questions about a
 * building from the building's own data. Each model link answers a null building with an empty
 * name, ctUndefined, nullptr, false or 0. The two links that pass through BuildingLinks also
 * answer neutrally when that link is empty, instead of raising.
 */
#include "TXJBuildingLinks.h"

#include "TXJCustomBuilding.h"
#include "TXJHourlyReportsDates.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Links.h"

TXJBuildingLinks& BuildingLinks()
{
    // The instance is created on first use and lives for the whole process; TXJScopedBuildingLinks
    // saves and restores its contents, not the object itself.
    static TXJBuildingLinks links;
    return links;
}

void RegisterBuildingModelLinks()
{
    RegisterHvacSystemLinks();
    TXJModelLinks& l = ModelLinks();
    l.BuildingFileName = [](const TXJCustomBuilding* b) { return b ? b->FileName() : std::string(); };
    l.BuildingCalculationType = [](const TXJCustomBuilding* b) {
        const auto& f = BuildingLinks().CalculationType;
        return b && b->Calculation() && f ? f(b->Calculation()) : ctUndefined;
    };
    l.BuildingWaterLoop = [](const TXJCustomBuilding* b, TXJWaterLoopType t) -> TXJCustomWaterLoop* {
        return b ? b->WaterLoops().LoopOfType(t) : nullptr;
    };
    l.BuildingIsLoopUsed = [](const TXJCustomBuilding* b, TXJWaterLoopType t) { return b && b->GetNeedWaterLoop(t); };
    l.BuildingPlant = [](const TXJCustomBuilding* b) -> TXJCustomPlant* { return b ? b->PlantOrNone() : nullptr; };
    l.BuildingPlantAssignment = [](const TXJCustomBuilding* b) -> TXJPlantAssignment* {
        return b ? &b->PlantAssign() : nullptr;
    };
    l.BuildingNbOfTitlesHourlyReports = [](const TXJCustomBuilding* b) {
        return b ? b->GetNbOfTitlesHourlyReports() : 0;
    };
    l.BuildingBillingDates = [](const TXJCustomBuilding* b) -> TXJBillingDates* {
        const auto& f = BuildingLinks().ProjectBillingDates;
        return b && b->Project() && f ? f(b->Project()) : nullptr;
    };
}
