#pragma once
// The DOE-2 side of the report machinery: the listing indexes of DOE-2.1E and DOE-2.2 listings, the report
// readers an extraction mode creates, and the look-up of DOE-2 energy and end-use names.
#include <array>
#include <cstdint>
#include <string_view>

#include "TXJCustomReport.h"
#include "XJ.EE.Sim.Types.h"

// The days of each month (February 28) and of the year.
inline constexpr std::array<std::int32_t, 13> DaysOfMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 365};

// Report bits of the extractor's error code: 0 the extractor, 1 the listing index, then one per reader.
inline constexpr int DOE2ReportBits = 28;
// 1 where mode (row, 0 to 10) creates the reader of the bit (column).
extern const std::array<std::array<std::int32_t, DOE2ReportBits>, 11> DOE2ExtractionModes;

// A DOE-2.1E listing: reports, hourly pages, message lists, curve and function errors; 3 lines are dropped
// above each title.
class TXJDoe2SimulationReport : public TXJCustomSimulationReport {
public:
    explicit TXJDoe2SimulationReport(TXJCustomExtractor* cExtractor);
};

// A DOE-2.2 listing: reports and hourly pages.
class TXJDoe22SimulationReport : public TXJCustomSimulationReport {
public:
    explicit TXJDoe22SimulationReport(TXJCustomExtractor* cExtractor);
};

// The energy of a DOE-2 name (any case), TOTAL down to ELECTRICITY; etOther when none matches.
TXJEnergyType EnergyTypeOfDOE2Name(std::string_view Name);
// The end use of a DOE-2 name (any case), TOTAL down to AREA LIGHTS; ueUnknown when none matches.
TXJUsageID UsageIDOfDOE2Name(std::string_view Name);
