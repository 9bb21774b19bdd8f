/*
 * Gives the result objects of a simulated building their base code, each keeping the building it
 * was made for. TXJEstimatedDemand, TXJHourlyReportAnalysisFile and TXJInfluenceResults pass the
 * fixed tags "BPP", "ASH" and "INFLU" to TXJObject, and their reading, writing and running methods
 * hold nothing but XJ_ABSTRACT. TXJCookingSimulation answers its power queries from two
 * zero-filled arrays. TXJSimulatedHvacSystem answers every listing query with 0 or an empty text,
 * except the two ventilation flows. TXJSimulatedHvacSystems holds the systems and hands them back
 * by index.
 */
#include "XJ.EE.Sim.Results.h"

#include "XJ.EE.Sim.Abstract.h"

// ---------------------------------------------------------------------------------------------------------
// TXJEstimatedDemand

TXJEstimatedDemand::TXJEstimatedDemand(TXJCustomBuilding* cBuilding) : TXJObject("BPP"), FBuilding(cBuilding) {}

void TXJEstimatedDemand::ExecuteInfo(plat::TStringList& /*sl*/) const
{
    XJ_ABSTRACT(TXJEstimatedDemand, ExecuteInfo);
}

void TXJEstimatedDemand::LoadInfo(const plat::TStringList& /*sl*/)
{
    XJ_ABSTRACT(TXJEstimatedDemand, LoadInfo);
}

double TXJEstimatedDemand::GetPercentile(int /*Month*/) const
{
    XJ_ABSTRACT(TXJEstimatedDemand, GetPercentile);
}

double TXJEstimatedDemand::GetStatisticalMarker(int /*Index*/, int /*Month*/) const
{
    XJ_ABSTRACT(TXJEstimatedDemand, GetStatisticalMarker);
}

void TXJEstimatedDemand::Execute()
{
    XJ_ABSTRACT(TXJEstimatedDemand, Execute);
}

// ---------------------------------------------------------------------------------------------------------
// TXJCookingSimulation

TXJCookingSimulation::TXJCookingSimulation(TXJCustomBuilding* cBuilding) : FBuilding(cBuilding) {}

double TXJCookingSimulation::Power(int i, int j) const
{
    // Row i, column j of the 3 x 3 table. std::array::at throws std::out_of_range for an index
    // outside 0..2. A negative index is included, since it wraps to a large std::size_t.
    return FPower.at(static_cast<std::size_t>(i)).at(static_cast<std::size_t>(j));
}

bool TXJCookingSimulation::HasPower() const
{
    // True as soon as one power is strictly positive. Zero and negative entries do not count, so a
    // table still at its zero start gives false.
    for (const auto& row : FPower)
        for (double p : row)
            if (p > 0)
                return true;
    return false;
}

double TXJCookingSimulation::CookingPower() const
{
    // The three totals summed: 1000, 0 and 500 give 1500. FPower is not read here, so the totals
    // must be filled on their own.
    return FTotalPower[0] + FTotalPower[1] + FTotalPower[2];
}

void TXJCookingSimulation::ExecuteInfo(plat::TStringList& /*sl*/) const
{
    XJ_ABSTRACT(TXJCookingSimulation, ExecuteInfo);
}

void TXJCookingSimulation::LoadInfo(const plat::TStringList& /*sl*/)
{
    XJ_ABSTRACT(TXJCookingSimulation, LoadInfo);
}

void TXJCookingSimulation::WriteTable(plat::TStringList& /*sl*/) const
{
    XJ_ABSTRACT(TXJCookingSimulation, WriteTable);
}

// ---------------------------------------------------------------------------------------------------------
// TXJHourlyReportAnalysisFile

TXJHourlyReportAnalysisFile::TXJHourlyReportAnalysisFile(TXJCustomBuilding* cBuilding)
    : TXJObject("ASH"), FBuilding(cBuilding)
{}

void TXJHourlyReportAnalysisFile::Vlist(TXJvarList& /*sl*/)
{
    XJ_ABSTRACT(TXJHourlyReportAnalysisFile, Vlist);
}

void TXJHourlyReportAnalysisFile::Execute()
{
    XJ_ABSTRACT(TXJHourlyReportAnalysisFile, Execute);
}

// ---------------------------------------------------------------------------------------------------------
// TXJInfluenceResults

TXJInfluenceResults::TXJInfluenceResults(TXJCustomBuilding* cBuilding) : TXJObject("INFLU"), FBuilding(cBuilding) {}

std::string TXJInfluenceResults::FileName() const
{
    XJ_ABSTRACT(TXJInfluenceResults, FileName);
}

void TXJInfluenceResults::Execute()
{
    XJ_ABSTRACT(TXJInfluenceResults, Execute);
}

// ---------------------------------------------------------------------------------------------------------
// TXJSimulatedHvacSystem

TXJSimulatedHvacSystem::TXJSimulatedHvacSystem(TXJSimulatedHvacSystems* cSystems, TXJCustomBuilding* cBuilding)
    : TXJObjectOfList(nullptr), FBuilding(cBuilding), FSystems(cSystems)
{
    InitTags("SHS", true);
}

double TXJSimulatedHvacSystem::GetSystemLoad(int Index, int Month) const
{
    // The base answers each listing query with 0, or an empty text for GetTypeOf.
    // TXJDoe2SimulatedHvacSystem overrides every one of them with a value read from its engine's
    // reports.
    return 0;
}

double TXJSimulatedHvacSystem::GetSystemUtility(int Index, int Month) const
{
    return 0;
}

double TXJSimulatedHvacSystem::GetDeservedArea() const
{
    return 0;
}

double TXJSimulatedHvacSystem::GetRefgDefrostEnergy(int Month) const
{
    return 0;
}

double TXJSimulatedHvacSystem::GetRefgTotalEnergy(int Month) const
{
    return 0;
}

double TXJSimulatedHvacSystem::GetAnnualSystemLoad(int Index) const
{
    // Not virtual: the annual value is month mTot of GetSystemLoad, so a class that overrides
    // GetSystemLoad changes this answer too.
    return GetSystemLoad(Index, mTot);
}

double TXJSimulatedHvacSystem::GetExhaustAirFlow() const
{
    return 0;
}

double TXJSimulatedHvacSystem::GetFanValue() const
{
    return 0;
}

double TXJSimulatedHvacSystem::GetMaxPeople() const
{
    return 0;
}

double TXJSimulatedHvacSystem::GetOutsideAirRatio() const
{
    return 0;
}

std::string TXJSimulatedHvacSystem::GetTypeOf() const
{
    return std::string();
}

double TXJSimulatedHvacSystem::GetUnitLoad(TXJEnergyTransfertMode Mode) const
{
    return 0;
}

double TXJSimulatedHvacSystem::GetHCcapacity(TXJEnergyTransfertMode Mode) const
{
    return 0;
}

double TXJSimulatedHvacSystem::GetDesignHCcapacity(TXJEnergyTransfertMode Mode) const
{
    return 0;
}

double TXJSimulatedHvacSystem::GetVentilationFlow() const
{
    XJ_ABSTRACT(TXJSimulatedHvacSystem, GetVentilationFlow);
}

double TXJSimulatedHvacSystem::GetVentilationReturnFlow() const
{
    XJ_ABSTRACT(TXJSimulatedHvacSystem, GetVentilationReturnFlow);
}

// ---------------------------------------------------------------------------------------------------------
// TXJSimulatedHvacSystems

TXJSimulatedHvacSystems::TXJSimulatedHvacSystems(TXJCustomBuilding* cBuilding) : FBuilding(cBuilding) {}

TXJSimulatedHvacSystem* TXJSimulatedHvacSystems::Items(int i) const
{
    // A static_cast with no check: the list must hold only TXJSimulatedHvacSystem objects, or the
    // pointer returned is invalid.
    return static_cast<TXJSimulatedHvacSystem*>(Get(i));
}

void TXJSimulatedHvacSystems::Execute()
{
    XJ_ABSTRACT(TXJSimulatedHvacSystems, Execute);
}
