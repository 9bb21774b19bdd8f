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

// Loads reports: LS-A, LS-B, LS-C, LV-B, LV-D.
#include <string>
#include <vector>

#include "Plat.DateTime.h"
#include "Plat.Set.h"

// A heating and a cooling value, indexed by TXJEnergyTransfertMode.
using TXJEnergyValue = std::array<double, 2>;
// Two values per mode: [TXJEnergyTransfertMode][0..1].
using TXJEnergyGainValue = std::array<std::array<double, 2>, 2>;

// True when an occurrence of "LS-B" (Systems false) or "SS-J" (Systems true) in the extractor's listing
// index begins with a "DESIGN DAY" line; false without extractor or index.
bool IsDesignDayReport(const TXJCustomExtractor* Extractor, bool Systems);

// LV-B: the spaces of the run, one array cell per space counted on the report's first page.
class TXJDOE2rapportLVB : public TXJCustomReport {
public:
    using TXJCustomReport::TXJCustomReport;
    void ReadReport() override;

    std::int32_t NbOfSpaces() const { return FNbOfSpaces; }
    std::int32_t NbOfSpacesExt() const { return FNbOfSpacesExt; }
    std::int32_t NbOfSpacesInt() const { return FNbOfSpacesInt; }
    double TotalArea() const { return FTotalArea; }
    double TotalPeople() const { return FTotalPeople; }
    double TotalVolume() const { return FTotalVolume; }
    const std::vector<double>& AirChanges() const { return FAirChanges; }
    const std::vector<double>& Area() const { return FArea; }
    const std::vector<double>& Azimuth() const { return FAzimuth; }
    const std::vector<double>& Equip() const { return FEquip; }
    const std::vector<std::string>& Infiltration() const { return FInfiltration; }
    const std::vector<double>& Lighting() const { return FLighting; }
    const std::vector<double>& Multiplier() const { return FMultiplier; }
    const std::vector<std::string>& Name() const { return FName; }
    const std::vector<double>& People() const { return FPeople; }
    const std::vector<bool>& TypeExt() const { return FTypeExt; }   // the space is exterior
    const std::vector<double>& Volume() const { return FVolume; }

private:
    std::vector<double> FAirChanges;
    std::vector<double> FArea;
    std::vector<double> FAzimuth;
    std::vector<double> FEquip;
    std::vector<std::string> FInfiltration;
    std::vector<double> FLighting;
    std::vector<double> FMultiplier;
    std::vector<std::string> FName;
    std::int32_t FNbOfSpaces = 0;
    std::int32_t FNbOfSpacesExt = 0;
    std::int32_t FNbOfSpacesInt = 0;
    std::vector<double> FPeople;
    double FTotalArea = 0;
    double FTotalPeople = 0;
    double FTotalVolume = 0;
    std::vector<bool> FTypeExt;
    std::vector<double> FVolume;

    void Size(std::size_t N);
    void ReadSpace(std::size_t i);
};

// LV-D: the U-values of the envelope, from the last occurrence.
class TXJDOE2rapportLVD : public TXJCustomReport {
public:
    using TXJCustomReport::TXJCustomReport;
    void ReadReport() override;
    double GetUValue(TXJEnveloppeSurfaceType SurfaceType) const;   // 0 outside the types

private:
    std::array<double, plat::EnumCount<TXJEnveloppeSurfaceType>> FUvalues{};
};

// LS-A: the peak loads of each space (names in slNames) and of the building.
class TXJDOE2rapportLSA : public TXJCustomReport {
public:
    using TXJCustomReport::TXJCustomReport;
    void ReadReport() override;

    std::int32_t NbOfSpaces() const { return FNbOfSpaces; }
    double GetPeakLoad(TXJEnergyTransfertMode Mode) const;   // 0 outside the modes
    const std::vector<TXJEnergyValue>& LoadValues() const { return FLoadValues; }
    const TXJEnergyValue& PeakLoadValues() const { return FPeakLoadValues; }
    const TXJEnergyValue& TotalLoadValues() const { return FTotalLoadValues; }

private:
    std::int32_t FNbOfSpaces = 0;
    std::vector<TXJEnergyValue> FLoadValues;
    TXJEnergyValue FPeakLoadValues{};
    TXJEnergyValue FTotalLoadValues{};
};

// LS-B: the area, volume and total peak loads of each space (names in slNames); with design days, only
// the design-day occurrences count.
class TXJDOE2rapportLSB : public TXJCustomReport {
public:
    using TXJCustomReport::TXJCustomReport;
    void ReadReport() override;

    std::int32_t NbOfSpaces() const { return FNbOfSpaces; }
    // The total of the space (name in any case) for the mode and column 0 or 1; 0 when absent or outside.
    double GetTotalLoad(const std::string& Name, TXJEnergyTransfertMode Mode, int Column) const;
    const std::vector<double>& Area() const { return FArea; }
    const std::vector<double>& Volume() const { return FVolume; }

private:
    std::vector<double> FArea;
    std::int32_t FNbOfSpaces = 0;
    std::vector<TXJEnergyGainValue> FTotalValues;
    std::vector<double> FVolume;

    void ReadSpace();
};

// LS-C: the building's peak dates and the peak loads of twelve rows, from the first design-day occurrence
// (else the last).
class TXJDOE2rapportLSC : public TXJCustomReport {
public:
    using TXJCustomReport::TXJCustomReport;
    void ReadReport() override;

    plat::TDateTime GetPeakDate(TXJEnergyTransfertMode Mode) const;   // 0 outside the modes
    // Row 0 to 11, mode, column 0 or 1; 0 outside.
    double GetMonthPeakLoad(int Month, TXJEnergyTransfertMode Mode, int Column) const;

private:
    std::array<plat::TDateTime, 2> FPeakDate{};
    std::array<TXJEnergyGainValue, 12> FPeakLoad{};
};
