#pragma once
// The DOE-2 side of the report machinery: the listing indexes of DOE-2.1E and DOE-2.2 listings, the report
// readers an extraction mode creates, and the look-up of DOE-2 energy and end-use names.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Plat.DateTime.h"
#include "Plat.Set.h"
#include "Plat.StringList.h"
#include "TXJCustomReport.h"
#include "TXJHourlyReports.h"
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
// The words of a text parted by one blank, without blanks at its ends: a name as the engine prints it in a
// column and as an input writes it compare alike.
std::string WordsOf(std::string_view Text);

// Energy reports: PS-B, PS-D, PS-E, PS-F, PS-H, BEPS, BEPU.

// Two values by TXJEnergyTransfertMode (heating, cooling).
using TXJEnergyValue = std::array<double, 2>;
// Two values by mode: [mode][0..1].
using TXJEnergyGainValue = std::array<std::array<double, 2>, 2>;
// The twelve months and the year.
using TXJMonthlyValue = std::array<double, 13>;

// The end uses of the DOE-2.2 columns, in column order.
inline constexpr std::array<TXJUsageID, 13> DOE22PSEEndUses{
    ueAreaLights, ueTaskLights,    ueMiscEquipmt, ueSpaceHeat,   ueSpaceCool, ueHeatReject, uePumpsMisc,
    ueVentFans,   ueRefrigeration, ueSupplmtHeat, ueDomHotWater, ueExtLights, ueTotal};

inline constexpr std::size_t DOE2Energies = plat::EnumCount<TXJEnergyType>;
inline constexpr std::size_t DOE2EndUses = plat::EnumCount<TXJUsageID>;

// A report whose layout says where it ends (the energy and charge reports, LS-A, SV-A). A listing that ends
// inside it (an engine stopped in the middle of its tables) leaves it not defined, whatever the engine: none of
// its figures may stand for a result.
class TXJDoe2WholeReport : public TXJCustomReport {
public:
    using TXJCustomReport::TXJCustomReport;

    void ReadReport() override;
    // The listing ended inside the report.
    bool Cut() const { return FCut; }
    // The report is whole but lists no meter of the project's names, only meters the engine named itself.
    bool NoProjectMeter() const { return FNoProjectMeter; }
    // Those meters' names, in listing order.
    const std::vector<std::string>& EngineMeters() const { return FEngineMeters; }
    // The report holds the whole entry of that name, for the reports whose entries a run may need one by one
    // (a plant component's page, a utility rate's line); none for the others.
    virtual bool HoldsEntry(const std::string& Name) const;

protected:
    // The report stops short of its layout: the reading ends here.
    [[noreturn]] void ReportCut();
    // The next line that gives a field, which the layout cannot do without.
    void NeedLine(int lstr0 = 0, int lstr1 = 0, bool TrimL = true);

    bool FCut = false;
    // The last occurrence read waits for the end of its layout (a year block, a summary) on a continued page.
    bool FEndPending = false;
    bool FNoProjectMeter = false;
    std::vector<std::string> FEngineMeters;
};

// PS-B: consumption, peak demand and its day and hour of each energy (meter) by month.
class TXJDOE2rapportPSB : public TXJDoe2WholeReport {
public:
    using TXJDoe2WholeReport::TXJDoe2WholeReport;

    // The stored value when the energy is listed, else -1.
    double GetEnergyConsumption(TXJEnergyType Energy, TXJMonth Month) const;
    double GetPeakDemand(TXJEnergyType Energy, TXJMonth Month) const;
    // The day (0) or hour (1) of the peak; -1 when the energy is not listed.
    double GetPeakDayHour(TXJEnergyType Energy, TXJMonth Month, int Index) const;
    bool FuelDefined(TXJEnergyType Energy) const;
    // The energy of a column; etOther outside the columns.
    TXJEnergyType GetListFuel(int Column) const;
    std::int32_t NbOfFuels() const { return FNbOfFuels; }
    std::string GetMeter(TXJEnergyType Energy) const;
    // The unit of the consumption (0) or of the demand (1).
    std::string GetUnit(TXJEnergyType Energy, int Index) const;

    void Execute21() override;
    void Execute22() override;

private:
    std::array<TXJMonthlyValue, DOE2Energies> FEnergyConsumption{};
    std::array<bool, DOE2Energies> FFuelsDefined{};
    std::array<TXJEnergyType, 11> FListFuels{};
    std::array<std::string, DOE2Energies> FMeters;
    std::int32_t FNbOfFuels = 0;
    std::array<std::array<std::array<double, 2>, 13>, DOE2Energies> FPeakDayHour{};
    std::array<TXJMonthlyValue, DOE2Energies> FPeakDemand{};
    std::array<std::array<std::string, 2>, DOE2Energies> FUnits;
};

// PS-D: the plant's loads by mode and the overloaded hours by mode (DOE-2.1E) or by water loop (DOE-2.2).
class TXJDOE2rapportPSD : public TXJCustomReport {
public:
    using TXJCustomReport::TXJCustomReport;

    // The value of the entry "HEATING." or "COOLING." + Label; 0 when absent or not a number.
    double GetLoadValue(const std::string& Label, TXJEnergyTransfertMode Mode) const;
    double GetLoopOverLoad(TXJWaterLoopType Loop) const;
    double GetOverLoaded(TXJEnergyTransfertMode Mode) const;

    void Execute21() override;
    void Execute22() override;

private:
    TXJEnergyValue FOverLoaded{};
    std::array<double, plat::EnumCount<TXJWaterLoopType>> FLoopOverLoad{};
};

// PS-E: energy, peak and its day and hour by end use and month, for the electric and the fuel meters.
class TXJDOE2rapportPSE : public TXJDoe2WholeReport {
public:
    using TXJDoe2WholeReport::TXJDoe2WholeReport;

    bool EndUseDefined(TXJElectricalOrFuel Kind, TXJUsageID EndUse) const;
    // The stored value when the end use is defined, else 0.
    double GetEnergyEndUse(TXJElectricalOrFuel Kind, TXJUsageID EndUse, TXJMonth Month) const;
    double GetPeakUsage(TXJElectricalOrFuel Kind, TXJUsageID EndUse, TXJMonth Month) const;
    // The day (0) or hour (1) of the peak, when defined, else 0.
    double GetPeakDayHour(TXJElectricalOrFuel Kind, TXJUsageID EndUse, TXJMonth Month, int Index) const;
    std::int32_t GetNbOfEndUses(TXJElectricalOrFuel Kind) const;
    // The end use of a row; ueUnknown outside the rows.
    TXJUsageID GetListEndUse(TXJElectricalOrFuel Kind, int Row) const;

    void Execute21() override;
    void Execute22() override;

private:
    static constexpr std::size_t Kinds = 2;   // electrical and fuel
    std::array<std::array<bool, DOE2EndUses>, Kinds> FEndUsesDefined{};
    std::array<std::array<TXJMonthlyValue, DOE2EndUses>, Kinds> FEnergyEndUses{};
    std::array<std::array<TXJUsageID, 16>, Kinds> FListEndUses{};
    std::array<std::int32_t, Kinds> FNbOfEndUses{};
    std::array<std::array<std::array<std::array<double, 2>, 13>, DOE2EndUses>, Kinds> FPeakDayHour{};
    std::array<std::array<TXJMonthlyValue, DOE2EndUses>, Kinds> FPeakUsage{};
};

// PS-F: three values by end use and month, and the peak demand with its day and hour, of the energies
// etOther to etMazoutOil.
class TXJDOE2rapportPSF : public TXJDoe2WholeReport {
public:
    using TXJDoe2WholeReport::TXJDoe2WholeReport;

    // The stored value (Index 0 to 2); 0 outside the table.
    double GetEndUseValue(TXJEnergyType Energy, TXJUsageID EndUse, int Index, TXJMonth Month) const;
    double GetPeakDemand(TXJEnergyType Energy, TXJMonth Month) const;
    double GetPeakDayHour(TXJEnergyType Energy, TXJMonth Month, int Index) const;

    void Execute21() override;
    void Execute22() override;

private:
    static constexpr std::size_t Energies = etMazoutOil + 1;
    std::array<std::array<std::array<std::array<double, 3>, 13>, DOE2EndUses>, Energies> FEnergyEndUses{};
    std::array<std::array<std::array<double, 2>, 13>, Energies> FPeakDayHour{};
    std::array<TXJMonthlyValue, Energies> FPeakDemand{};
};

// PS-H: the loads of each plant equipment (DOE-2.2), one row per name of slNames. The listing's last page ends
// with its year line: a listing that stops before it is cut.
class TXJDOE2rapportPSH : public TXJDoe2WholeReport {
public:
    using TXJDoe2WholeReport::TXJDoe2WholeReport;

    // Column 0 or 1 of the equipment's row; 0 when absent.
    double GetUnitLoad(const std::string& Name, int Column) const;
    // A page of that equipment reached its year line.
    bool HoldsEntry(const std::string& Name) const override;

    void Execute22() override;

private:
    std::vector<std::array<double, 2>> FUnitLoad;
};

// BEPS and BEPU (the key tells which): the year's energy by fuel and end use, the totals by energy.
class TXJDOE2rapportBEP : public TXJDoe2WholeReport {
public:
    using TXJDoe2WholeReport::TXJDoe2WholeReport;

    // The stored value when defined, else -1.
    double GetAnnualEnergy(TXJEnergyType Energy, TXJUsageID EndUse) const;
    bool EnergyDefined(TXJEnergyType Energy, TXJUsageID EndUse) const;
    TXJEnergyType GetListFuel(int Column) const;
    TXJUsageID GetListEndUse(int Row) const;
    TXJEnergyType GetListTotalEnergy(int Row) const;
    std::int32_t NbOfFuels() const { return FNbOfFuels; }
    std::int32_t NBOfEndUses() const { return FNBOfEndUses; }
    std::int32_t NbOfTotalEnergy() const { return FNbOfTotalEnergy; }
    // The three values of the energy's "TOTAL" line; 0 outside.
    double GetTotalEnergy(TXJEnergyType Energy, int Index) const;
    double GetPercent(int Index) const;   // 0 outside 0..1
    double GetHours(int Index) const;   // 0 outside 0..1
    std::string GetUnit(TXJEnergyType Energy) const;

    void Execute21() override;
    void Execute22() override;

private:
    std::array<std::array<double, DOE2EndUses>, DOE2Energies> FAnnualBuildingEnergy{};
    std::array<std::array<bool, DOE2EndUses>, DOE2Energies> FEnergyDefined{};
    std::array<TXJUsageID, 16> FListEndUses{};
    std::array<TXJEnergyType, 10> FListFuels{};
    std::array<TXJEnergyType, 11> FListTotalEnergy{};
    std::int32_t FNBOfEndUses = 0;
    std::int32_t FNbOfFuels = 0;
    std::int32_t FNbOfTotalEnergy = 0;
    std::array<double, 2> FPercent{};
    std::array<double, 2> FHours{};
    std::int32_t FNbPercent = 0;
    std::int32_t FNbHours = 0;
    std::array<std::array<double, 3>, DOE2Energies> FTotalEnergy{};
    std::array<std::string, DOE2Energies> FUnits;
    // Meters of the project's names read over the occurrences (DOE-2.2).
    std::int32_t FProjectMeters = 0;
    // The energy of a meter named at a page's foot, whose row the continued page gives (DOE-2.2); -1 for none.
    int FRowDue = -1;

    // Whole: the DOE-2.2 summary line must hold its figures, or the listing ended inside it.
    void ReadTotalLine(bool Whole = false);
};

// System, plant and economics reports, hourly report titles, listing header and messages: SV-A, PV-A, SS-A,
// SS-B, SS-D, SS-F, SS-H, SS-P, REFG, ES-D, ES-E, HR, header, messages.

// The title of an SS-P occurrence: DOE-2.2, then DOE-2.1E.
inline constexpr std::array<std::string_view, 2> DOE22PerformanceTitles{"Performance Summary of", "PART LOAD"};
// Message kinds 1 to 5: warnings, errors, cautions, internal messages, function errors.
inline constexpr std::array<std::string_view, 5> DOE2MessageTitles{"**WARNING**", "**ERROR**", "**CAUTION**",
                                                                   "CURINV:", "*** FUNCTION ERROR"};

// System design parameters, one row of 12 columns (year slots) per system; a system may span pages. A listing
// that ends inside a system's block, before its type or fan lines, leaves it cut like an energy report.
class TXJDOE2rapportSVA : public TXJDoe2WholeReport {
public:
    using TXJDoe2WholeReport::TXJDoe2WholeReport;

    void ReadReport() override;

    std::int32_t NbOfSystems() const { return FNbOfSystems; }
    double GetSystemValue(const std::string& Name, int Column) const;
    // |design capacity| x 1000: column 4 heating, 3 cooling.
    double GetSystemCapacity(const std::string& Name, TXJEnergyTransfertMode Mode) const;
    // |zone capacities summed| x 1000: column 11 heating, 10 cooling.
    double GetZoneCapacity(const std::string& Name, TXJEnergyTransfertMode Mode) const;
    std::string GetSystemType(const std::string& Name) const;
    double TotalPeople() const { return GetTotalValue(1, mTot); }
    double TotalSupply() const { return GetTotalValue(5, mTot); }
    double TotalReturn() const { return GetTotalValue(6, mTot); }
    double TotalOutsideAir() const { return GetTotalValue(7, mTot); }
    double TotalExhaustAir() const { return GetTotalValue(8, mTot); }
    double TotalFan() const { return GetTotalValue(9, mTot); }
    double TotalOutsideAirRatio() const;   // 0 without supply
    double TotalOutsideAirByPers() const;   // 0 without people

protected:
    std::int32_t FNbOfSystems = 0;
    std::vector<std::string> FTypeOf;
};

// System loads by month: column 0 heating (lowest), 1 cooling (highest).
class TXJDOE2rapportSSA : public TXJCustomReport {
public:
    using TXJCustomReport::TXJCustomReport;
    void ReadReport() override;
    double GetTotalLoad(int Column, int Month) const { return GetTotalValue(Column, Month); }
};

// System energy by month, 3 columns.
class TXJDOE2rapportSSB : public TXJCustomReport {
public:
    using TXJCustomReport::TXJCustomReport;
    void ReadReport() override;
    // Index 2, 3 or 4 is column 0, 1 or 2; 0 for any other.
    double GetSystemLoad(const std::string& Name, int Index, int Month) const;
};

// System fan and auxiliary values by month, 2 columns.
class TXJDOE2rapportSSH : public TXJCustomReport {
public:
    using TXJCustomReport::TXJCustomReport;
    void ReadReport() override;
    double GetSystemValue(const std::string& Name, int Column, int Month) const
    {
        return GetValue(Name, Column, Month);
    }
};

// Zone values by month, one row of 2 columns per zone or space.
class TXJDOE2rapportSSF : public TXJCustomReport {
public:
    using TXJCustomReport::TXJCustomReport;
    void ReadReport() override;
    std::int32_t NbOfSpaces() const { return FNbOfSpaces; }
    double GetSpaceValue(const std::string& Name, int Column) const { return GetValue(Name, Column, mTot); }

protected:
    std::int32_t FNbOfSpaces = 0;
};

// The building's peak loads, from the "MAX" line of the last occurrence.
class TXJDOE2rapportSSD : public TXJCustomReport {
public:
    using TXJCustomReport::TXJCustomReport;
    void ReadReport() override;
    double GetMaxLoad(TXJEnergyTransfertMode Mode) const;

protected:
    std::array<double, 2> FMaxLoad{};   // by mode: heating, cooling
};

// Heating and cooling performance: per occurrence 5 size values and a unit load; slNames holds
// "system=mode" (DOE-2.1E) or "system=mode" from the DOE-2.2 title.
class TXJDOE2rapportSSP : public TXJCustomReport {
public:
    using TXJCustomReport::TXJCustomReport;
    void Execute21() override;
    void Execute22() override { Execute21(); }
    double GetSizeValue(const std::string& Name, int Column) const;
    double GetUnitLoad(const std::string& Name) const;
    double GetModeUnitLoad(const std::string& Name, TXJEnergyTransfertMode Mode) const;

protected:
    std::vector<std::array<double, 5>> FsizeValues;
    std::vector<double> FUnitLoad;
};

// Plant design parameters: rated values by water loop (DOE-2.2), a table by equipment name (DOE-2.1E).
class TXJDOE2rapportPVA : public TXJCustomReport {
public:
    using TXJCustomReport::TXJCustomReport;
    void ReadReport() override;
    void Execute21() override;
    void Execute22() override;
    double GetLoopRatedValue(TXJWaterLoopType Loop, int Index) const;
    // Year slot of a column of the DOE-2.1E table; 0 when absent.
    double GetEquipmentValue(const std::string& Name, int Column) const { return GetValue(Name, Column, mTot); }
    // The listing holds the DOE-2.2 report.
    bool Listed() const { return FListed; }
    // The DOE-2.2 report names that component: a line of the name alone (blanks and case aside).
    bool Lists(const std::string& Name) const;

protected:
    std::array<std::array<double, 2>, plat::EnumCount<TXJWaterLoopType>> FLoopRatedValues{};

private:
    std::vector<std::size_t> FWidths;   // of the line of each row of the DOE-2.1E table
    bool FListed = false;
    // The lines of the DOE-2.2 report below its title, upper case, their words parted by one blank.
    std::vector<std::string> FComponentLines;
};

// Refrigeration systems: one row of 2 columns per system, rows in the order of FListSystems. Defined even
// when the listing has no such report.
class TXJDOE2rapportREFG : public TXJCustomReport {
public:
    using TXJCustomReport::TXJCustomReport;
    void ReadReport() override;
    std::int32_t NbOfSystems() const { return FNbOfSystems; }
    const plat::TStringList& ListSystems() const { return FListSystems; }
    double GetSystemValue(const std::string& Name, int Month, int Column) const;

protected:
    std::int32_t FNbOfSystems = 0;
    plat::TStringList FListSystems;

private:
    TXJNameRows FSystemRows;
};

// Utility charges by energy (at most 11 energy lines), one line per utility rate.
// DOE-2.1E: the last page, a line that stops before its figures was cut.
// DOE-2.2: every page, the continued ones included; a rate line names its resource in the RESOURCE column,
// any resource the engine meters (a charge is kept for electricity .. methanol, the others only named). The
// report is whole once its total is read or another report follows it: a listing that ends inside it short of
// its total cut it. The total's rule and its figure may stand on either side of a page break. A page that does
// not continue the one before, or a rate line, read after the total (the report printed again) needs a total of
// its own, and the later figures replace the rate's.
// A figure printed as asterisks (one the engine could not print) is whole and not stored.
class TXJDOE2rapportESD : public TXJDoe2WholeReport {
public:
    using TXJDoe2WholeReport::TXJDoe2WholeReport;
    void ReadReport() override;
    void Execute22() override;
    // A line of that utility rate (its words as printed; blanks and case aside).
    bool HoldsEntry(const std::string& Rate) const override;
    // The rates of the lines read, in listing order, their words parted by one blank.
    const std::vector<std::string>& Rates() const { return FRates; }
    // The rates of a kept energy whose charge the last line of the rate does not print (asterisks, or no
    // figures), in listing order.
    const std::vector<std::string>& UnprintedCharges() const { return FUnprintedCharges; }
    std::int32_t NbOfFuels() const { return FNbOfFuels; }
    TXJEnergyType ListFuels(int i) const { return FListFuels.at(static_cast<std::size_t>(i)); }
    bool FuelDefined(TXJEnergyType Energy) const { return FFuelsDefined[Energy]; }
    // 0 for a figure not read.
    double GetMeteredEnergy(TXJEnergyType Energy) const { return FMeteredEnergy[Energy]; }
    double GetVirtualRate(TXJEnergyType Energy) const { return FVirtualRate[Energy]; }
    // -1 for an energy the report does not list or whose charge it does not print.
    double GetTotalCharge(TXJEnergyType Energy) const;

protected:
    static constexpr std::size_t NbEnergies = plat::EnumCount<TXJEnergyType>;
    std::array<double, NbEnergies> FMeteredEnergy{};
    std::array<double, NbEnergies> FTotalCharge{};
    std::array<double, NbEnergies> FVirtualRate{};
    std::array<bool, NbEnergies> FFuelsDefined{};
    std::array<bool, NbEnergies> FChargePrinted{};
    std::array<TXJEnergyType, 11> FListFuels{};
    std::int32_t FNbOfFuels = 0;
    std::vector<std::string> FRates;
    std::vector<std::string> FUnprintedCharges;

private:
    // The last page, as the DOE-2.1E layout reads it.
    void ReadLastPage21();
    // The current line as a rate line: Resource is its resource field, the figures follow it.
    void ReadRateLine(int Resource);
    // Where the RESOURCE column starts in the pages' lines; -1 before the column headings.
    std::ptrdiff_t FResourceColumn = -1;
    bool FTotalRead = false;
    // The total's rule was passed, its figure not yet read: at a page's foot, the figure opens the next page.
    bool FRulePassed = false;
};

// Monthly utility-rate values of electricity to fuel oil: 13 columns per month, month 12 the column sums. The
// twelve month lines of a kept energy are whole, or the listing ended inside them.
class TXJDOE2rapportESE : public TXJDoe2WholeReport {
public:
    using TXJDoe2WholeReport::TXJDoe2WholeReport;
    void Execute21() override;
    void Execute22() override { Execute21(); }
    // 0 outside electricity .. fuel oil, the months and the columns.
    double GetRateValue(TXJEnergyType Energy, int Month, int Column) const;
    double GetAnnualRateValue(TXJEnergyType Energy, int Column) const { return GetRateValue(Energy, mTot, Column); }
    double GetTotalRateValue(int Column) const;
    bool EnergyDefined(TXJEnergyType Energy) const;

protected:
    std::array<bool, 4> FEnergyDefined{};
    std::array<std::array<std::array<double, 13>, 13>, 4> FValues{};   // [energy - 1][month][column]
};

// The column titles of the hourly reports of the loads, systems and plant sections (keys "HR0" .. "HR2").
class TXJDOE2rapportHR : public TXJCustomReport {
public:
    using TXJCustomReport::TXJCustomReport;
    void ReadReport() override;
    bool HasValues(int Section) const { return GetNbOfValues(Section) > 0; }
    int GetNbOfValues(int Section) const;
    void SetNbOfValues(int Section, int Count);
    std::int32_t NbTitles() const { return FNbTitles; }

    std::array<std::vector<rHourlyReportResults>, 3> Values;   // by section, one per variable

protected:
    std::array<std::int32_t, 3> FNbOfValues{};
    std::int32_t FNbTitles = 0;

private:
    void ReadPage(int Section);
};

// The listing header: engine shell, version, run date and time, weather file.
class TXJDOE2Info : public TXJCustomReport {
public:
    using TXJCustomReport::TXJCustomReport;
    void ReadReport() override;
    const std::string& Coquille() const { return FCoquille; }
    const std::string& Date() const { return FDate; }
    const std::string& Meteo() const { return FMeteo; }
    const std::string& Heure() const { return FHeure; }
    const std::string& Version() const { return FVersion; }
    const std::string& Calcul() const { return FCalcul; }

protected:
    std::string FCoquille, FDate, FMeteo, FHeure, FVersion, FCalcul;
};

// The engine's messages by kind. The five lists shown keep 20 messages each and then one entry counting
// the rest; every message is also kept in full (AllMessages) for the run's checks.
class TXJDOE2messages : public TXJCustomReport {
public:
    static constexpr int MaxShown = 20;

    using TXJCustomReport::TXJCustomReport;
    void ReadReport() override;
    void Execute21() override;
    void Execute22() override;
    // Kind 1 to 5; an empty text or another kind is dropped.
    void AddMessage(int Kind, const std::string& Text);
    // Every message of a kind (1 to 5); an empty list for another kind.
    const plat::TStringList& AllMessages(int Kind) const;

    plat::TStringList Warnings, Errors, Cautions, Internals, FunctErr;

protected:
    std::array<std::int32_t, 5> FlgList{11, 9, 11, 7, 18};

private:
    plat::TStringList* ListOfKind(int Kind);
    std::array<plat::TStringList, 5> FAll;
    plat::TStringList FNone;
};

// Loads reports: LS-A, LS-B, LS-C, LV-B, LV-D.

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

// LS-A: the peak loads of each space (names in slNames) and of the building. Its last page closes on the sum
// and the building's peak: a listing that ends before them leaves it cut like an energy report.
class TXJDOE2rapportLSA : public TXJDoe2WholeReport {
public:
    using TXJDoe2WholeReport::TXJDoe2WholeReport;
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
