#pragma once
// The EnergyPlus side of the report machinery: the index of the engine's tabular file and the readers of its
// output files (sizing, monthly meters, result columns) and of three reports of the tabular file.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Plat.StringList.h"
#include "TXJCustomReport.h"
#include "XJ.EE.Sim.Doe2.ExtractClass.h"
#include "XJ.EE.Sim.Types.h"

// The supply pump of the loop types 1 to 3: the loop's code and the fluid of its name.
struct TXJEplusLoopPump {
    std::string_view Code;
    std::string_view Fluid;
};
inline constexpr std::array<TXJEplusLoopPump, 3> EplusLoopPumps{{{"EC", "HW"}, {"EF", "CHW"}, {"EM", "MIXED"}}};
inline constexpr std::array<std::string_view, 3> EplusEioSections{
    "Component Sizing Information", "Zone Sizing Information", "Coil Capacity Information"};
inline constexpr std::array<std::string_view, 3> EplusWahpValueNames{"Water Flow", "Air Flow", "Sensible Cooling"};
inline constexpr std::array<std::string_view, 4> EplusEquipmentSections{"Central Plant", "Fans", "Heating Coils",
                                                                        "Cooling Coils"};

// How a comma-separated output file ends. The engine writes every column of the header on every line and
// ends every line, the last one too, with a line break: a last line without its break, or with fewer columns
// than the header, is a file whose writing stopped midway.
struct TXJEplusFileEnd {
    int Line = 0;   // the last line that is not blank, counted from 1 (the header is line 1); 0 without one
    int Fields = 0;   // its fields
    int Columns = 0;   // the header's
    bool Ended = true;   // it has its line break
    bool Cut() const { return Line > 0 && (!Ended || Fields < Columns); }
};

// The index of the tabular file: every "REPORT:" line (any case) opens a report keyed by the rest of the
// line, cut before its ">".
class TXJEplusSimulationReport : public TXJCustomSimulationReport {
public:
    explicit TXJEplusSimulationReport(TXJCustomExtractor* cExtractor);

    void Execute() override;
};

// A reader of an EnergyPlus output: a report of the tabular file (its key, and a section that must be in it)
// or a file of the building's run (the building's file name followed by the suffix).
class TXJEplusExtractReport : public TXJCustomReport {
public:
    explicit TXJEplusExtractReport(TXJCustomExtractor* cExtractor, const std::string& IdReport = std::string(),
                                   const std::string& id2Report = std::string());

    const std::string& SuffixName() const { return FSuffixName; }
    void SetSuffixName(const std::string& v) { FSuffixName = v; }
    std::string FileName() const { return GetFileName(); }
    virtual std::string GetFileName() const;

    // The report's last occurrence; with a section, defined only when the section is in it.
    void ReadReport() override;
    // The first report line that begins with Text: the pointer on the line after it, the section's end on
    // the first blank line after the next one.
    bool FindSection(const std::string& Text);

protected:
    std::string FSuffixName;
    std::string FId2Report;

    // The file's lines, or false when it is missing or empty.
    bool LoadFile(plat::TStringList& Lines) const;
    // The same in one buffer, without a string per line: the result files hold a line per hour of the year.
    bool LoadFile(TXJListingLines& Lines) const;
};

// The Annual Building Utility Performance Summary: the building's area.
class TXJEplusAbupReport : public TXJEplusExtractReport {
public:
    explicit TXJEplusAbupReport(TXJCustomExtractor* cExtractor);

    double BuildingArea() const { return FBuildingArea; }
    void ReadReport() override;

private:
    double FBuildingArea = 0;
};

// The System Summary: the hours a set point was not met, per row of slNames, by mode.
class TXJEplusSysSumReport : public TXJEplusExtractReport {
public:
    explicit TXJEplusSysSumReport(TXJCustomExtractor* cExtractor);

    void ReadReport() override;
    // 0 for a name the report does not hold.
    double GetHoursNotMet(TXJEnergyTransfertMode Mode, const std::string& Name) const;

private:
    std::vector<TXJEnergyValue> FHoursNotMet;
};

// The Equipment Summary: the plant's autosized powers, and per system (rows of slNames, the first one an
// empty row) its fan flows and coil capacities.
class TXJEplusEquipSumReport : public TXJEplusExtractReport {
public:
    explicit TXJEplusEquipSumReport(TXJCustomExtractor* cExtractor);

    void ReadReport() override;
    double GetCoilValue(const std::string& Name, TXJEnergyTransfertMode Mode) const;
    double GetFlowValue(const std::string& Name) const;
    double GetReturnFlowValue(const std::string& Name) const;
    double GetAutosizedPower(TXJEnergyTransfertMode Mode) const;
    double AutoSizedBoilerPower() const { return FAutoSizedBoilerPower; }

private:
    TXJEnergyValue FAutosizedPower{};
    double FAutoSizedBoilerPower = 0;
    std::vector<double> FFlowValues;
    std::vector<double> FReturnFlowValues;
    std::vector<TXJEnergyValue> FCoilValues;

    int Row(const std::string& Name);
};

// The sizing file (".eio"): pump flows, plant capacities, and per system its fans, coils and water-to-air
// heat pumps, per zone its design loads.
class TXJEplusExEioReport : public TXJEplusExtractReport {
public:
    explicit TXJEplusExEioReport(TXJCustomExtractor* cExtractor);

    void ReadReport() override;
    double GetCoilValue(const std::string& System, TXJEnergyTransfertMode Mode) const;
    // Kind 0 the supply fan, 1 the return fan; 0 for any other kind.
    double GetFanValue(const std::string& System, int Kind) const;
    double GetDesignZoneLoad(int Zone, TXJEnergyTransfertMode Mode) const;
    // Kind 0 to 3: water flow, air flow, sensible cooling, other.
    double GetWAHPValue(int System, TXJEnergyTransfertMode Mode, int Kind) const;
    double GetPlantEquipmentValue(int Index) const;
    double EmBoilerValue() const { return FEmBoilerValue; }
    double GetPumpRatedFlowRate(TXJWaterLoopType Loop) const;

    plat::TStringList slSystNames;
    plat::TStringList slZoneNames;

private:
    std::array<double, plat::EnumCount<TXJWaterLoopType>> FPumpRatedFlowRate{};
    std::vector<std::array<std::array<double, 4>, 2>> FWAHPvalues;
    std::vector<TXJEnergyValue> FDesignZoneLoad;
    std::vector<double> FSupplyFanValues;
    std::vector<double> FReturnFanValues;
    std::vector<TXJEnergyValue> FCoilValues;
    TXJEnergyValue FPlantEquipmentValue{};
    double FEmBoilerValue = 0;
    TXJNameRows FSystRows, FZoneRows;

    int SystemIndex(const std::string& System);
    int ZoneIndex(const std::string& Zone);
};

// The monthly meter file ("Meter.csv"): one column per monthly meter, in kWh by month and for the year.
class TXJEplusMeterReport : public TXJEplusExtractReport {
public:
    explicit TXJEplusMeterReport(TXJCustomExtractor* cExtractor);

    void ReadReport() override;
    // Keeps the file's lines after the reading, for the results reader of the same file (TakeLines).
    void SetKeepLines(bool Keep) { FKeepLines = Keep; }
    TXJListingLines TakeLines() { return std::move(FLines); }
    // The end use's meter of energy 1 to 4.
    bool ItemEnabled(TXJUsageID EndUse, TXJEnergyType Energy) const;
    int GetItemIndex(TXJUsageID EndUse, TXJEnergyType Energy) const;   // -1 when none
    // ueOther: the columns of the energy without end use; ueTotal: all columns of the energy.
    double GetMeterValue(TXJEnergyType Energy, TXJUsageID EndUse, int Month) const;
    double GetUsageValue(TXJElectricalOrFuel Kind, TXJUsageID EndUse, int Month) const;
    // The sum of every column; 0 outside the months.
    double TotalValue(int Month) const;
    // The data lines summed into the months.
    int NbRows() const { return FNbRows; }
    // Those of a month (January to December), the year's line left out: one per month of the run.
    int NbMonths() const { return FNbMonths; }
    const TXJEplusFileEnd& FileEnd() const { return FFileEnd; }
    TXJEnergyType ColumnEnergy(int Column) const;
    TXJUsageID ColumnEndUse(int Column) const;

private:
    bool FKeepLines = false;
    TXJListingLines FLines;
    static constexpr std::size_t Energies = etMazoutOil + 1;
    std::array<std::array<bool, Energies>, plat::EnumCount<TXJUsageID>> FItemEnabled{};
    std::array<std::array<int, Energies>, plat::EnumCount<TXJUsageID>> FItemIndex{};
    TXJMonthlyValue FTotalValues{};
    std::vector<TXJMonthlyValue> FMeterValues;
    std::vector<TXJUsageID> FItems;
    std::vector<TXJEnergyType> FEnergys;
    int FNbRows = 0;
    int FNbMonths = 0;
    TXJEplusFileEnd FFileEnd;
};

// A results file (suffix + ".csv"): its header, its data lines and the captions of its hourly and monthly
// columns ("name=[unit]").
class TXJEplusResultsReport : public TXJEplusExtractReport {
public:
    TXJEplusResultsReport(TXJCustomExtractor* cExtractor, const std::string& cSuffix);

    std::string GetFileName() const override;
    void ReadReport() override;
    // The same from the file's lines already read (by the meter reader of the same file).
    void ReadReport(TXJListingLines&& Lines);
    std::int32_t BeginMonthNo() const { return FBeginMonthNo; }
    std::int32_t BeginDay() const { return FBeginDay; }
    std::int32_t NbValuesM() const { return FNbValuesM; }
    const std::string& Title() const { return FTitle; }
    // The data lines that hold a value in the first hourly column: one per hour of the run.
    int NbHours() const { return FNbHours; }
    const TXJEplusFileEnd& FileEnd() const { return FFileEnd; }
    // Lets the data lines go once they have been read.
    void ClearValues();

    // The data lines (those after the title line), in the file's buffer.
    TXJReportLines slValues;
    plat::TStringList slTitle;
    plat::TStringList slTitleM;
    std::vector<std::int32_t> ColIndex;
    std::vector<std::int32_t> ColIndexM;

private:
    std::int32_t FBeginMonthNo = 0;
    std::int32_t FBeginDay = 0;
    std::int32_t FNbValuesM = 0;
    int FNbHours = 0;
    TXJEplusFileEnd FFileEnd;
    std::string FTitle;
    TXJListingLines FLines;   // the file, title line included

    void ReadLines();
};
