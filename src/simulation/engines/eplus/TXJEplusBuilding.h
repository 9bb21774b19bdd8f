#pragma once
// A simulated building of an EnergyPlus calculation. The engine's names map to the building's slots:
// ExtractResults is ExecuteSimulation, ExecuteLoads ExecuteInput, ExecuteOutputSwitches ExecuteSwitches,
// LoadFileHourlyResults ReadHourlyFiles, ConvertHourlyResults ConvertHourlyReports, GetSystemPeakValue
// GetSimulatedPlantEquipmentsMaxLoad, GetMonthlyUnitConsumption GetMonthlyConsumption, GetYearConsumption
// GetEnergyYearUsage. Its file name is the building's own (results folder + the calculation's run name).
#include <string>

#include "TXJCustomBuilding.h"

class TXJCustomCalculation;
class TXJCustomRule;
class TXJEplusCalculation;
class TXJEplusExtractor;
class TXJEplusResultsReport;
class TXJProject;

class TXJEplusBuilding : public TXJCustomBuilding {
public:
    TXJEplusBuilding(TXJProject* cProject, TXJCustomCalculation* cCalculation, TXJCustomRule* cRule);

    // The first extractor; none while the extractor role of the registry holds another class.
    TXJEplusExtractor* Ex1() const;

    // The whole input, then both batch runs of step a (0 the sizing pre-run, 1 the final run).
    void WriteAndRun(int a);
    void PatchExpandedInput();
    void ExecuteGeothermalHeatPumps();

    void ExecuteBuilding() override;
    void ExecuteSimulation() override;
    void ExecuteHead() override;
    void ExecuteHeadEnd() override;
    void ExecuteInput() override;
    void ExecuteSwitches(int Mode) override;
    void ExecuteSectionHead(TXJDoe2SectionType Section) override;
    void RunCalculation(int Mode) override;
    void ReadHourlyFiles() override;
    void ConvertHourlyReports(bool Flag) override;
    void DeleteResultFiles() override;
    void ExecuteSimulatedSystems() override;
    void InitAutoSize() override;
    void LoadFileGeometry(const std::string& FileName) override;
    double GetSimulatedPlantEquipmentsMaxLoad(TXJEnergyTransfertMode Mode) const override;
    double GetSimulatedBoilerSize() const override;
    double GetComputedArea() const override;
    double GetMonthlyConsumption(TXJEnergyType Energy, int Month) const override;
    double GetMonthlyDemand(TXJEnergyType Energy, int Month) const override;
    double GetUsageConsumption(TXJElectricalOrFuel Group, TXJUsageID EndUse, int Month) const override;
    double GetEnergyYearUsage(TXJEnergyType Energy, TXJUsageID EndUse) const override;
    double GetUnderSizingHours(TXJEnergyTransfertMode Mode) const override;
    std::string GetTagLayer() const override;
    std::string GetTagConst() const override;
    double GetFlowToAreaRatio() const override;
    using TXJCustomBuilding::Load;
    int Load(const std::string& cPath, const std::string& cFileName, bool CheckIni, std::string& oName,
             std::string& ErrMsg) override;

    // The columns of a results file appended to the hourly results from Start (the four date columns lead
    // when Start is 0); the number of results added.
    int FillHourlyResults(TXJEplusResultsReport* Report, int Start);

private:
    // The building's own calculation; raises when it is not an EnergyPlus one.
    TXJEplusCalculation& EplusCalculation() const;
    bool CalculationRunOK() const;
    int InputFileMode() const;
    // False, with a run error that names them, when the run's results lack files the extraction needs.
    bool CheckResultFiles();
};
