#pragma once
// The DOE-2.1E classes of the model: calculation, building, building space, thermal space, HVAC system and
// coils, extractor.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomReport.h"
#include "TXJCustomThermalSpace.h"
#include "TXJInputExpandFile.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Results.h"

class TXJDOE2Info;
class TXJDOE2messages;
class TXJDOE2rapportLSA;
class TXJDOE2rapportLSB;
class TXJDOE2rapportLSC;
class TXJDOE2rapportLVB;
class TXJDOE2rapportLVD;
class TXJDOE2rapportPSB;
class TXJDOE2rapportPSD;
class TXJDOE2rapportPSE;
class TXJDOE2rapportPSF;
class TXJDOE2rapportPSH;
class TXJDOE2rapportSVA;
class TXJDOE2rapportPVA;
class TXJDOE2rapportSSA;
class TXJDOE2rapportSSB;
class TXJDOE2rapportSSD;
class TXJDOE2rapportSSF;
class TXJDOE2rapportSSH;
class TXJDOE2rapportSSP;
class TXJDOE2rapportESD;
class TXJDOE2rapportESE;
class TXJDOE2rapportHR;
class TXJDOE2rapportBEP;
class TXJDOE2rapportREFG;

class TXJDoe2Building;

// The building space of the DOE-2 engines.
class TXJDoe2BuildingSpace : public TXJCustomBuildingSpace {
public:
    explicit TXJDoe2BuildingSpace(TXJCustomBuilding* cBuilding);

    // The space type is set.
    bool IsDefined() const { return TypeOf() != bstUndefined; }
    // None when the building is not a DOE-2 building.
    TXJDoe2Building* Doe2Building() const;

    bool CheckUnderSizing() override;
    double GetUnderSizingHours(TXJEnergyTransfertMode Mode) const override;
    void Execute() override;
    bool GetIsReal() const override;
    double GetArea() const override;
    void ExecuteMat() override;
    void loadVar(const plat::TStringList& sl) override;

private:
    // A plenum is no zone of a DOE-2.1E input.
    bool IsDoe21Plenum() const;
};

// The thermal space of DOE-2.1E.
class TXJDoe2ThermalSpace : public TXJCustomThermalSpace {
public:
    TXJDoe2ThermalSpace();

    // None when the building is not a DOE-2 building.
    TXJDoe2Building* Doe2Building() const;

    double GetOutsideWindowsArea(TXJOrientation Orientation) const override;
    double GetSimulatedPeakLoad(TXJEnergyTransfertMode Mode) const override;
    double GetThrottlingRange() const override;
    void ExecuteLoad() override;
    void ExecuteSystem() override;
    // Empty here: the DOE-2.2 thermal space writes its floor polygon and its interior surfaces.
    virtual void ExecuteFloorPolygon();
    virtual void ExecuteInteriorSurfaces();

protected:
    // The building's geometry is drawn or imported: the geometric space's surfaces write themselves.
    bool IsGeometric() const;
    // Every surface of a type of the geometric space writes itself (only the first when First is set), each
    // followed by its windows with Windows.
    void ExecuteGeometricSurfaces(TXJEnveloppeSurfaceType SurfaceType, bool First, bool Windows);
    // One wall or window of a space without drawn geometry.
    void ExecuteSurface(TXJEnveloppeSurfaceType SurfaceType, TXJOrientation Orientation, double Ratio);
    void ExecuteFloors();
    void ExecuteWallsAndWindows();
    void ExecuteRoof();
};

// The pseudo zone of an air make-up system: owned by the building's thermal spaces, only referred to by
// the lists of its zone, building space and system.
class TXJDummyDoe2Space : public TXJDoe2ThermalSpace {
public:
    TXJDummyDoe2Space();

    std::string GetName() const override;
    // The reference number of the building space's HVAC system.
    std::string GetTag2() const override;
    std::string GetTagLoads() const override;
    std::string GetTagSystems() const override;
    std::string GetSuf() const override;
    TXJGeometricSpace* GetGeometricSpace() const override;
};

// The HVAC system of DOE-2.1E: the base writing with the DOE-2 header fields, fan curve and heat-pump loop,
// its library section, its sizing and the pseudo zone of an air make-up system.
class TXJDoe2HvacSystem : public TXJHvacCustomSystem {
public:
    TXJDoe2HvacSystem(TXJCustomBuilding* cBuilding, TXJHvacSystemType TypeOfSys, TXJHvacSystemType SType);

    // The DOE-2 system type: of the sub-type for an air make-up system, else of the type.
    virtual std::string GetDoe2Type() const;
    std::string Doe2Type() const { return GetDoe2Type(); }

    using TXJHvacCustomSystem::Vlist;
    void Vlist(TXJvarList& sl) override;
    void ExecuteHeader() override;
    void AdjustComponents() override;
    void ExecuteSys3() override;
    void ExecuteMultiZone() override;
    // "99" for a central system when the calculation shares the systems' section.
    std::string GetNameSection() const override;
    // By the rule's mode; an existing building's systems that serve a pool or refrigeration, and a proposed
    // system serving the same spaces as its twin, keep their sizes.
    bool GetGoAutoSize() const override;
    // The pseudo zone of an air make-up system: a dummy building space served by the system, with its thermal
    // zone and thermal space; returns the new building space.
    TXJCustomBuildingSpace* NewAirMakeUpSpace() override;

protected:
    // The DOE-2 fields of the header: system type, sub-type, thermostat type and heating meter.
    void ExecuteDoe2HeaderFields();
};

// The cooling coil of DOE-2.1E.
class TXJDoe2HvacCoolingSystem : public TXJHvacCustomCoolingSystem {
public:
    explicit TXJDoe2HvacCoolingSystem(TXJHvacCustomSystem* cHvacSystem);

    // The supply-temperature control by the ventilation's input-air temperature mode.
    int GetTemperatureControl() const override;
};

// The heating specification of the DOE-2 engines.
class TXJDoe2HvacHeatingSystem : public TXJHvacCustomHeatingSystem {
public:
    explicit TXJDoe2HvacHeatingSystem(TXJHvacCustomSystem* cHvacSystem);

    // "COLDEST" for the variable-volume types, else by the ventilation's input-air temperature mode.
    int GetTemperatureControl() const override;
};

// The result extractor of the DOE-2 engines: the readers an extraction mode asks for, each none until that
// mode creates it; they live until the next extraction.
class TXJDoe2Extractor : public TXJCustomExtractor {
public:
    explicit TXJDoe2Extractor(TXJCustomBuilding* cBuilding);
    ~TXJDoe2Extractor() override;

    TXJDOE2Info* Info() const { return FInfo.get(); }
    TXJDOE2messages* Mess() const { return FMess.get(); }
    TXJDOE2rapportLSA* LSA() const { return FLSA.get(); }
    TXJDOE2rapportLSB* LSB() const { return FLSB.get(); }
    TXJDOE2rapportLSC* LSC() const { return FLSC.get(); }
    TXJDOE2rapportLVB* LVB() const { return FLVB.get(); }
    TXJDOE2rapportLVD* LVD() const { return FLVD.get(); }
    TXJDOE2rapportPSB* PSB() const { return FPSB.get(); }
    TXJDOE2rapportPSD* PSD() const { return FPSD.get(); }
    TXJDOE2rapportPSE* PSE() const { return FPSE.get(); }
    TXJDOE2rapportPSF* PSF() const { return FPSF.get(); }
    TXJDOE2rapportPSH* PSH() const { return FPSH.get(); }
    TXJDOE2rapportSVA* SVA() const { return FSVA.get(); }
    TXJDOE2rapportPVA* PVA() const { return FPVA.get(); }
    TXJDOE2rapportSSA* SSA() const { return FSSA.get(); }
    TXJDOE2rapportSSB* SSB() const { return FSSB.get(); }
    TXJDOE2rapportSSD* SSD() const { return FSSD.get(); }
    TXJDOE2rapportSSF* SSF() const { return FSSF.get(); }
    TXJDOE2rapportSSH* SSH() const { return FSSH.get(); }
    TXJDOE2rapportSSP* SSP() const { return FSSP.get(); }
    TXJDOE2rapportESD* ESD() const { return FESD.get(); }
    TXJDOE2rapportESE* ESE() const { return FESE.get(); }
    TXJDOE2rapportHR* HR() const { return FHR.get(); }
    TXJDOE2rapportBEP* BEPS() const { return FBEPS.get(); }
    TXJDOE2rapportBEP* BEPU() const { return FBEPU.get(); }
    TXJDOE2rapportREFG* REFG() const { return FREFG.get(); }

    // The messages reader exists and read the run's messages.
    bool MessOK() const;
    // The monthly load factor of an energy from PS-B (consumption over peak demand times the month's hours);
    // mTot averages the twelve months, -1 counting for a month without demand. -1 without a PS-B reader.
    double FacteurUtilisation(TXJEnergyType Energie, TXJMonth Mois) const;

    // The readers of the mode, each read as it is created, its bit added when it is not defined (the PS-H of a
    // DOE-2.1E listing is not needed: that layout gives nothing to read).
    void Execute() override;
    void FreeReports() override;
    // What the last extraction lacks of the reports its mode needs, in French; empty when it lacks nothing.
    std::string MissingReports() const override;
    // The reports (by key: "PS-B", "BEPS"...) the reading cannot do without: one whose reader exists but whose
    // report is not in the listing counts as absent, although a DOE-2.2 reader takes it as read.
    void NeedReports(std::initializer_list<std::string_view> Keys);
    // The entries of the report Key the reading cannot do without (a plant component's PS-H page), by name:
    // one the report does not hold whole fails the reading as an absent report does, and is named.
    void NeedEntries(std::string_view Key, const std::vector<std::string>& Names);
    // The entries of the report Key whose figure the reading needs the engine printed as asterisks (a utility
    // rate's charge): the reading fails as for a missing entry, and names them as unreadable.
    void NeedPrintedFigures(std::string_view Key, const std::vector<std::string>& Names);
    // The listing's last line was never finished: the report that holds it is cut, when the reading reads it.
    void ListingEndsInsideALine();

private:
    // The reader of an error bit; none for the extractor's and the listing's bits.
    const TXJCustomReport* ReaderOfBit(int Bit) const;

    // The bits of the reports the listing ends inside of, whatever their readers found.
    std::uint32_t FCutByEnd = 0;
    // The needed entries the reports do not hold, in the order they were asked for.
    struct TMissingEntry {
        int Bit;
        std::string Name;
        bool Unprinted;   // held, its figure not printed
    };
    void AddMissingEntry(int Bit, const std::string& Name, bool Unprinted);
    std::vector<TMissingEntry> FMissingEntries;

    std::unique_ptr<TXJDOE2Info> FInfo;
    std::unique_ptr<TXJDOE2messages> FMess;
    std::unique_ptr<TXJDOE2rapportLSA> FLSA;
    std::unique_ptr<TXJDOE2rapportLSB> FLSB;
    std::unique_ptr<TXJDOE2rapportLSC> FLSC;
    std::unique_ptr<TXJDOE2rapportLVB> FLVB;
    std::unique_ptr<TXJDOE2rapportLVD> FLVD;
    std::unique_ptr<TXJDOE2rapportPSB> FPSB;
    std::unique_ptr<TXJDOE2rapportPSD> FPSD;
    std::unique_ptr<TXJDOE2rapportPSE> FPSE;
    std::unique_ptr<TXJDOE2rapportPSF> FPSF;
    std::unique_ptr<TXJDOE2rapportPSH> FPSH;
    std::unique_ptr<TXJDOE2rapportSVA> FSVA;
    std::unique_ptr<TXJDOE2rapportPVA> FPVA;
    std::unique_ptr<TXJDOE2rapportSSA> FSSA;
    std::unique_ptr<TXJDOE2rapportSSB> FSSB;
    std::unique_ptr<TXJDOE2rapportSSD> FSSD;
    std::unique_ptr<TXJDOE2rapportSSF> FSSF;
    std::unique_ptr<TXJDOE2rapportSSH> FSSH;
    std::unique_ptr<TXJDOE2rapportSSP> FSSP;
    std::unique_ptr<TXJDOE2rapportESD> FESD;
    std::unique_ptr<TXJDOE2rapportESE> FESE;
    std::unique_ptr<TXJDOE2rapportHR> FHR;
    std::unique_ptr<TXJDOE2rapportBEP> FBEPS;
    std::unique_ptr<TXJDOE2rapportBEP> FBEPU;
    std::unique_ptr<TXJDOE2rapportREFG> FREFG;
};

// ---------------------------------------------------------------------------------------------------------
// The simulated HVAC system of the DOE-2 engines.

// A system of a DOE-2 run, read by its tag from the reports of the building's second extractor (design
// parameters, system loads and utilities, refrigeration, performance); 0 ("" for its type) without them.
class TXJDoe2SimulatedHvacSystem : public TXJSimulatedHvacSystem {
public:
    TXJDoe2SimulatedHvacSystem(TXJSimulatedHvacSystems* cSystems, TXJCustomBuilding* cBuilding);

    // None when the building is not a DOE-2 building.
    TXJDoe2Building* Doe2Building() const { return FDoe2Building; }

    double GetSystemLoad(int Index, int Month) const override;
    double GetSystemUtility(int Index, int Month) const override;
    double GetDeservedArea() const override;
    double GetRefgDefrostEnergy(int Month) const override;
    double GetRefgTotalEnergy(int Month) const override;
    double GetExhaustAirFlow() const override;
    double GetFanValue() const override;
    double GetMaxPeople() const override;
    double GetOutsideAirRatio() const override;
    std::string GetTypeOf() const override;
    double GetUnitLoad(TXJEnergyTransfertMode Mode) const override;
    double GetHCcapacity(TXJEnergyTransfertMode Mode) const override;
    double GetDesignHCcapacity(TXJEnergyTransfertMode Mode) const override;
    double GetVentilationFlow() const override;
    double GetVentilationReturnFlow() const override;

protected:
    TXJDoe2Building* FDoe2Building;

private:
    TXJDoe2Extractor* Extractor() const;
    // A column of the system's design parameters; 0 without them.
    double DesignValue(int Column) const;
};

// ---------------------------------------------------------------------------------------------------------

// How the run files of a DOE-2 calculation are named: "Moteur" and "AutoSize" names, or a unique code.
enum TXJDoeFileNameType : std::uint8_t { dfnKAL, dfnCode };

// The DOE-2.1E calculation.
class TXJDOE2Calculation : public TXJCustomCalculation {
public:
    TXJDOE2Calculation();

    TXJDoeFileNameType FileNameKind() const { return FFileNameKind; }
    // dfnCode also makes the project erase its run files.
    void SetFileNameKind(TXJDoeFileNameType Value);
    bool MetricOutputs() const { return FMetricOutputs; }
    void SetMetricOutputs(bool v) { FMetricOutputs = v; }
    bool DoCommonSys() const { return FDoCommonSys; }
    void SetDoCommonSys(bool v) { FDoCommonSys = v; }
    // 1 on, 2 off.
    std::int32_t EconomicsMode() const { return FEconomicsMode; }
    void SetEconomicsMode(std::int32_t v) { FEconomicsMode = v; }
    std::int32_t IdSurfaceMode() const { return FIdSurfaceMode; }
    void SetIdSurfaceMode(std::int32_t v) { FIdSurfaceMode = v; }
    std::int32_t HrReportsMode() const { return FHrReportsMode; }
    void SetHrReportsMode(std::int32_t v) { FHrReportsMode = v; }

    void CopyFiles() override;
    void DeleteSimFiles(bool Flag) override;
    void LoadVar(plat::TStringList& sl) override;
    void LoadRunOptions() override;
    void InitRunPeriod() override;
    void BuildInput() override;
    std::string GetFileName() const override;
    std::int32_t GetTotalRuns() const override;
    std::string GetRunPeriod(int idx) const override;
    std::string FindInternalError(const plat::TStringList& sl) override;
    void Run(std::int32_t cRunMode) override;
    std::string GetModifyFileName(int autoSizeMode, const std::string& suffix) const override;
    int GetEconomicsMode() const override { return FEconomicsMode; }
    int GetHrReportsMode() const override { return FHrReportsMode; }
    // The listing the last run left ends inside a line (the engine stopped while writing it).
    bool OutputEndsInsideALine() const { return FOutputEndsInsideALine; }

protected:
    // The engine's names of one run: the programs started in order (without ".exe"), the input and weather
    // names the programs read, the two files they keep (without ".tmp"), and the run's name in its failure.
    struct TRunNames {
        std::vector<std::string> Programs;
        std::string Input;
        std::string Weather;
        std::string Kept[2];
        std::string RunName;
    };
    // The programs run in the results folder, their logs gathered into the building's and checked.
    void RunPrograms(std::int32_t cRunMode, const TRunNames& Names);

private:
    TXJDoeFileNameType FFileNameKind = dfnKAL;
    bool FMetricOutputs = false;
    bool FDoCommonSys = false;
    std::int32_t FEconomicsMode = 2;
    std::int32_t FIdSurfaceMode = 2;
    std::int32_t FHrReportsMode = 2;
    // The unique code of a dfnCode calculation, drawn once on first use.
    mutable std::string FCodeName;
    bool FOutputEndsInsideALine = false;
};

// A simulated building of a DOE-2.1E calculation. The engine's own names of the building's slots map to the
// building's: ExtractResults is ExecuteSimulation, ExecuteLoads ExecuteInput, LoadReportHourlyResults
// ReadHourlyReports, LoadFileHourlyResults ReadHourlyFiles, ConvertHourlyResults ConvertHourlyReports,
// ReadHourlyResultFile ReadHourlyFile, CheckEngineError/Warning/Messages CheckRunMessage/Warning/Messages,
// GetSpaceLoadValue GetSimulatedPeakLoad, GetEnvelopeValue GetSimulatedEnvelopeValue, GetLoadComponentValue
// GetSimulatedPeakComponent, GetSystemLoadValue GetSimulatedModeMonthlyLoad, GetPeakLoadDate
// GetSimulatedPeakModeDate, GetSystemPeakValue GetSimulatedPlantEquipmentsMaxLoad, GetPlantEquipmentValue
// GetSimulatedPlantValue, GetHotWaterFuel GetDhwCorrection, GetCookingTransfer GetCookingCorrection,
// GetProcessTransfer GetProcessCorrection, GetCookingCorrection GetCookingTransfertConsumption,
// GetMonthlyCost/GetEnergyCost/GetTotalCost GetTotalCharge/GetMonthlyCharge/GetTotalEnergyMonthlyCharge,
// GetEndUseYearConsumption GetEnergyYearUsage, GetLoadShare GetPeakBreakDownPourcentage, GetPlantLoadValue
// GetOverLoadedHours, GetEnergyLoadValue GetMonthlyEnergyUsage.
class TXJDoe2Building : public TXJCustomBuilding {
public:
    TXJDoe2Building(TXJProject* cProject, TXJCustomCalculation* cCalculation, TXJCustomRule* cRule);

    // The two extractors (loads run, then systems and plant runs); none while the extractor role of the
    // registry holds another class.
    TXJDoe2Extractor* Ex1() const;
    TXJDoe2Extractor* Ex2() const;

    // The engine word before a system's name in its messages.
    static constexpr std::string_view SystemWord = "SYSTEM ";
    // Thermal spaces of one input at most.
    static constexpr int MaxThermalSpaces = 1024;
    // At most this many report blocks per section.
    static constexpr int MaxReportBlocks = 30;

    // The hourly-report requests of one section, into the global input file.
    void ExecuteHourlyReports(TXJDoe2SectionType mode);

    // Introduced by the DOE-2 building, in slot order.
    virtual void ExecuteGeometryInput();
    virtual void ExecuteAutoSizeRuns();
    virtual void ExecuteSystemsInput(bool WithPlant, bool WithEconomics);
    virtual void ExecuteReportHead(TXJDoe2SectionType Section);
    virtual void ExecuteSectionEnd(TXJDoe2SectionType Section);

    void ExecuteBuilding() override;
    void ExecuteSimulation() override;
    void ExecuteInput() override;
    void ExecuteSectionHead(TXJDoe2SectionType Section) override;
    void ExecuteRun() override;
    void ReadHourlyReports() override;
    void ReadHourlyFiles() override;
    void ConvertHourlyReports(bool Flag) override;
    void ReadHourlyFile(const std::string& FileName, int Counter, int Limit) override;
    void DeleteResultFiles() override;
    bool CheckRunMessage(const std::string& Text) override;
    bool CheckRunWarning(const std::string& Text) override;
    bool CheckRunMessages() override;
    void ExecuteSimulatedSystems() override;
    void InitAutoSize() override;
    double GetSimulatedPeakLoad(TXJEnergyTransfertMode Mode) const override;
    double GetSimulatedEnvelopeValue(int Index) const override;
    double GetSimulatedPeakComponent(int Index, int a, int b) const override;
    double GetSimulatedModeMonthlyLoad(TXJEnergyTransfertMode Mode, int Month) const override;
    double GetSimulatedPeakModeDate(TXJEnergyTransfertMode Mode) const override;
    double GetSimulatedPlantEquipmentsMaxLoad(TXJEnergyTransfertMode Mode) const override;
    double GetSimulatedBoilerSize() const override;
    double GetSimulatedBoilerLoad() const override;
    double GetSimulatedPlantValue(const std::string& Text, int Index) const override;
    double GetComputedArea() const override;
    double GetTotalExhaustAir() const override;
    double GetTotalOutsideAirRatio() const override;
    double GetTotalOutsideAirByPers() const override;
    double GetDhwCorrection(TXJEnergyType Energy) const override;
    double GetCookingCorrection(TXJEnergyType Energy) const override;
    double GetProcessCorrection(TXJEnergyType Energy) const override;
    double GetCookingTransfertConsumption(TXJEnergyType Energy, int Month) const override;
    double GetTotalCharge(TXJEnergyType Energy) const override;
    double GetMonthlyCharge(TXJEnergyType Energy, int Month) const override;
    double GetTotalEnergyMonthlyCharge(int Month) const override;
    double GetMonthlyConsumption(TXJEnergyType Energy, int Month) const override;
    double GetMonthlyDemand(TXJEnergyType Energy, int Month) const override;
    double GetUsageConsumption(TXJElectricalOrFuel Group, TXJUsageID EndUse, int Month) const override;
    double GetEnergyYearUsage(TXJEnergyType Energy, TXJUsageID EndUse) const override;
    double GetPeakBreakDownPourcentage(TXJEnergyType Energy, TXJUsageID EndUse, int Month) const override;
    double GetAddedConsumption(TXJEnergyType Energy, int Month) const override;
    double GetOverLoadedHours(TXJEnergyTransfertMode Mode) const override;
    bool GetCoolingTowerDualUse() const override;
    int GetNbOfTitlesHourlyReports() const override;
    double GetMonthlyEnergyUsage(TXJEnergyType Energy, TXJUsageID EndUse, int Month) const override;
    using TXJCustomBuilding::Load;
    int Load(const std::string& cPath, const std::string& cFileName, bool CheckIni, std::string& oName,
             std::string& ErrMsg) override;

protected:
    // One step of the auto-sizing sequence: the systems input in that mode, its run and its checks.
    void RunSizingStep(int Mode);
    void ExecuteEconomicsInput();
    // The listing of the last run, for the extractors.
    const plat::TStringList* OutputListing() const;
    // Copies the kept loads files (".tmp") to Suffix (".tem"), or back. They are named after the run's kept
    // files, whatever the auto-size mode of the moment.
    void CopyLoadsFiles(const std::string& From, const std::string& To) const;
    void DeleteLoadsFiles(const std::string& Suffix) const;
    // False, with a run error that names them, when the listing lacks reports the extraction needs.
    bool CheckListing(const TXJDoe2Extractor& Ex);
    // The final reading's reports whose absence fails the run beyond those its readers need already (none for
    // DOE-2.1E, whose readers all need their report).
    virtual void NeedFinalReports(TXJDoe2Extractor& Ex) const;
    // The input of the last run, as the engine read it.
    const plat::TStringList* InputListing() const;
    void MergeSourceUses();
    // The engine's yearly value of an energy and end use converted to kWh; 0 when absent.
    double BepsKwh(TXJEnergyType Energy, TXJUsageID EndUse) const;
    // Whether the calculation still runs (through the links).
    bool CalcRunOK() const;
    void SetCalcRunOK(bool Value);

    // The result row after the columns the last hourly file filled.
    int FHourlyRow = 0;
};

// ---------------------------------------------------------------------------------------------------------
// DOE-2 input (BDL) as a file of blocks: one block per command, from its first line to its ".." (on that line,
// or alone on a later one). A block is entered as its name "=" its command, or as the command line of a
// command without name, followed by "." and the section opened by the last "INPUT" command. Comment lines
// ("$") belong to no block; the comment just above a block is its title.

// A reference to a block name: the block that holds it and its line in the file.
struct TXJBlockReference {
    int Block = -1;
    int Line = -1;
};

class TXJDoe2ExpandFile : public TXJInputExpandFile {
public:
    static constexpr std::string_view BlockEnd = "..";
    static constexpr std::string_view SectionCommand = "INPUT";

    explicit TXJDoe2ExpandFile(TXJCustomCalculation* cCalculation);
    TXJDoe2ExpandFile(TXJCustomCalculation* cCalculation, const plat::TStringList& cStrings);

    // "name = value" with the blanks around "=" made one, or the line trimmed.
    std::string NormalizeLine(const std::string& line) override;
    // The comment title ("$ " + title) and the items, names padded so that the values line up and the
    // continuation lines under them; the last item (the "..") as it is.
    std::vector<std::string> GetBlockLines(bool withoutEnd) override;
    // The longest name among the items with a value, the command line (item 0) aside.
    int GetNamesLengthBlok() override;
    void extract() override;
    // The comment title of the current block: of the two lines above it, the farther "$" line wins.
    std::string GetInfoBlok() override;

    // The lines, over all blocks, whose value (after the first "=") is BlockName.
    int FindReferences(const std::string& BlockName);
    // The same count; the places of the first MaxCount are stored in References (emptied first).
    int FindReferences(const std::string& BlockName, std::vector<TXJBlockReference>& References, int MaxCount);
};
