#include "XJ.EE.Sim.Doe2.ExtractClass.h"

#include "Plat.Text.h"
#include "XJ.EE.Sim.Doe2.ExtractType.h"

// Columns: the extractor, the listing, PS-B, PS-E, BEPS, BEPU, LV-B, LS-B, LS-A, header, messages, SS-F, PS-D,
// SV-A, PV-A, SS-P, SS-D, ES-E, ES-D, HR, LV-D, SS-B, PS-F, SS-A, LS-C, REFG, SS-H, PS-H.
constinit const std::array<std::array<std::int32_t, DOE2ReportBits>, 11> DOE2ExtractionModes{{
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},   // everything
    {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0},   // loads
    {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1},   // systems and plant
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 1, 1, 0},   // systems
    {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 0, 1, 1, 1},   // with economics
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 1, 1, 0},   // systems, sizing
    {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 0, 1, 1, 1, 0, 1, 1, 1},   // with hourly reports
    {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0},   // loads, hourly
    {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1},   // economics, hourly
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},   // header alone
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 1, 1, 1},   // systems with PV-A, PS-H
}};

TXJDoe2SimulationReport::TXJDoe2SimulationReport(TXJCustomExtractor* cExtractor) : TXJCustomSimulationReport(cExtractor)
{
    FOfsEnd = 3;
    for (const char* t : {"REPORT-", "HOURLY REPORT- REPORT-", "MESSAGE LIST FROM", "CURINV:", "*** FUNCTION ERROR"})
        Title.Add(t);
}

TXJDoe22SimulationReport::TXJDoe22SimulationReport(TXJCustomExtractor* cExtractor)
    : TXJCustomSimulationReport(cExtractor)
{
    FOfsEnd = 3;
    for (const char* t : {"REPORT-", "HOURLY REPORT- REPORT-"}) Title.Add(t);
}

TXJEnergyType EnergyTypeOfDOE2Name(std::string_view Name)
{
    for (std::size_t i = DOE2EnergyNames.size() - 1; i >= 1; --i)
        if (plat::SameText(DOE2EnergyNames[i], Name)) return static_cast<TXJEnergyType>(i);
    return etOther;
}

TXJUsageID UsageIDOfDOE2Name(std::string_view Name)
{
    for (std::size_t i = DOE2EndUseNames.size() - 1; i >= 1; --i)
        if (plat::SameText(DOE2EndUseNames[i], Name)) return static_cast<TXJUsageID>(i);
    return ueUnknown;
}
