#pragma once
// The simulation project: the root of the model. It owns one calculation per engine (each owning its rules,
// each rule its buildings), the project information, the billing periods and the design days, the settings
// of a run (weather city, region, rates, erase options) and the events through which a run reports to its
// host. InitVar opens the process-wide views on the variable library once; the project then answers the
// default-value questions of the whole model (the getters below the "Default values" mark).
//
// Construction runs in two steps (XJCreate): the constructor sets the fields, AfterConstruction creates the
// calculations, whose rules and buildings ask the project back while they are made.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Plat.Set.h"
#include "TXJCustomProject.h"
#include "TXJMsgValidationList.h"
#include "TXJProcessEquipment.h"
#include "TXJinfoKAL.h"
#include "XJ.EE.Sim.Types.h"

namespace plat {
class TStringList;
}   // namespace plat
class TXJBillingDates;
class TXJDesignDays;
class TXJCalculations;
class TXJCustomCalculation;
class TXJCustomRule;
class TXJCustomBuilding;
class TXJCustomBuildingSpace;
class TXJCustomThermalSpace;
class TXJCustomBuildingGeometry;
class TXJMsgValidationList;
class TXJvarFile;

using TXJCalcTypes = plat::TSet<TXJCalculationType>;
using TXJRuleTypes = plat::TSet<TXJRuleType>;

// A calculation starts (RunNo 0) or one of its runs starts.
using TCalcRunEvent = std::function<void(TXJCustomCalculation* Sender, int RunNo, int RunTotal)>;
// Progress of an engine run, once per wait step; the handler may set Stop.
using TCalcRunCalculatingEvent =
    std::function<void(TXJCustomCalculation* Sender, const std::string& Msg, bool& Stop, int RunNo, int SecondsLeft)>;
using TCalcRunEndEvent = std::function<void(TXJCustomCalculation* Sender, const std::string& Msg)>;

// Fixed tables of the project.
extern const TXJEnumTextTable<TXJCalculationType> EngineTags;   // "", "DOE2", "EPLUS", "DOE22"
extern const TXJEnumTextTable<TXJCalculationType> EngineSectionPrefixes;   // "?", "", "EP.", "22."
extern const std::array<double, 4> EngineMinKwh;   // by TXJCalculationType
extern const std::array<double, 9> KnownProjectVersions;   // index 1..8; 0 holds 0.0
extern const std::array<TXJRegions, 16> ReferenceCityRegions;   // by TXJReferenceCity
extern const std::array<TXJNecbThermalZone, 16> ReferenceCityZones;   // by TXJReferenceCity
extern const TXJTextTable<4> BillingEnergyCodes;   // "E", "G", "P", "M"
extern const TXJBilingualTable<4> ProjectEnergyNames;   // energy 1..4 at index energy - 1
extern const TXJTextTable<4> ProjectEnergyUnits;   // energy 1..4 at index energy - 1

class TXJProject : public TXJCustomProject, public IXJinfoKALProject {
public:
    // A new construction with the default engines {DOE-2.1E, EnergyPlus, DOE-2.2} and every rule but rtDovCL.
    TXJProject();
    TXJProject(TXJCalcTypes cCalcs, TXJRuleTypes cRules);
    TXJProject(TXJProjectType TypeOfProject, TXJCalcTypes cCalcs, TXJRuleTypes cRules);
    // Input-file mode: the project runs an engine input text given from outside (cModif: modified).
    TXJProject(const plat::TStringList& cSLinputFile, TXJReferenceCity cWeatherCity, bool cModif);
    // The same with the lines of a file (none when it does not exist).
    TXJProject(const std::string& cInputFileName, TXJReferenceCity cWeatherCity, bool cModif);
    ~TXJProject() override;

    // Creates the calculations (and through them the rules and buildings); input-file mode then picks its
    // current calculation, rule and building.
    void AfterConstruction() override;

    static TXJCalcTypes DefaultCalcTypes();
    static TXJRuleTypes DefaultRuleTypes();

    // Tree
    TXJCustomCalculation* AddCalculation(TXJCalculationType TypeOf, TXJRuleTypes cRules);
    std::unique_ptr<TXJCustomThermalSpace> GetThermalSpace(TXJCalculationType TypeOf) const;
    std::unique_ptr<TXJCustomBuildingGeometry> GetGeometry(TXJBuildingGeometryType cTypeOf);
    static TXJCalculationType FindCalculationType(const plat::TStringList& Lines);
    static TXJCalculationType FindCalculationType(const std::string& FileName);

    TXJCalculations& Calculations() const { return *FCalculations; }
    TXJinfoKAL& InfoKAL() const { return *FinfoKAL; }
    TXJBillingDates& BillingDates() const { return *FBillingDates; }
    TXJDesignDays& DesignDays() const { return *FDesignDays; }
    // Current calculation, rule and building (not owned; may be absent).
    TXJCustomCalculation* Calculation() const { return FCalculation; }
    void SetCalculation(TXJCustomCalculation* v) { FCalculation = v; }
    TXJCustomRule* Rule() const { return FRule; }
    void SetRule(TXJCustomRule* v) { FRule = v; }
    TXJCustomBuilding* Building() const { return FBuilding; }
    void SetBuilding(TXJCustomBuilding* v) { FBuilding = v; }

    // Events
    TCalcRunEvent OnCalcRunStart;
    TCalcRunCalculatingEvent OnCalcRunCalculating;
    TCalcRunEndEvent OnCalcRunEnd;
    TXJBuildingErrorEvent OnBuildingError;

    // Paths and settings
    void SetPathEXE(const std::string& Value) override;
    void SetPathDATA(const std::string& Value) override;
    void SetPathCAL(TXJCalculationType TypeOf, const std::string& Folder);
    void SetPathRES(TXJCalculationType TypeOf, const std::string& Folder);
    std::string GetPathCAL(TXJCalculationType TypeOf) const;
    std::string GetPathRES(TXJCalculationType TypeOf) const;

    TXJReferenceCity ReferenceCity() const { return FReferenceCity; }
    // Also the region and climatic zone of the city, and the province pvOstral.
    void SetReferenceCity(TXJReferenceCity Value);
    bool CustomWeatherFile() const { return FCustomWeatherFile; }
    // Also copied into every calculation.
    void SetCustomWeatherFile(bool Value);
    // Held within -360 .. 360.
    double GetAzimuth() const;
    double Azimuth() const { return GetAzimuth(); }
    void SetAzimuth(double v) { FAzimuth = v; }
    std::string GetTagR() const;
    static std::string BuildRegionTag(TXJProvinces Province, TXJRegions Region);
    std::string GetRegionName() const;
    std::string GetThermalZoneName() const;

    std::int32_t GetVersionIndex() override;
    static std::int32_t FindVersionIndexByKalVersion(double Version);
    bool GetIsValid() override;
    bool IsValidated() const { return FIsValidated; }

    double GetAnnualEfficiency(int i) const;
    double GetBillingEnergyConsumption(int i) const;
    void SetBillingEnergyConsumption(int i, double Value);
    // i = 1..4, or 12 for the sum of the four.
    double GetBillingKwhConsumption(int i) const;
    void ResetBillingConsumptions();

    TXJBuildingCategory BuildingCategory() const { return FBuildingCategory; }
    void SetBuildingCategory(TXJBuildingCategory v) { FBuildingCategory = v; }
    double StudyCost() const { return FStudyCost; }
    void SetStudyCost(double v) { FStudyCost = v; }
    double AllowedCosts() const { return FAllowedCosts; }
    void SetAllowedCosts(double v) { FAllowedCosts = v; }
    bool UseEquivalentRatio() const { return FUseEquivalentRatio; }
    void SetUseEquivalentRatio(bool v) { FUseEquivalentRatio = v; }
    std::int32_t EstDemandMode() const { return FEstDemandMode; }
    void SetEstDemandMode(std::int32_t v) { FEstDemandMode = v; }
    std::int32_t HrSimAnalysisMode() const { return FHrSimAnalysisMode; }
    void SetHrSimAnalysisMode(std::int32_t v) { FHrSimAnalysisMode = v; }
    bool EraseFiles() const { return FEraseFiles; }
    void SetEraseFiles(bool v) { FEraseFiles = v; }
    // Data files go when they or all files are to be erased.
    bool EraseDataFiles() const { return FEraseDataFiles || FEraseFiles; }
    void SetEraseDataFiles(bool v) { FEraseDataFiles = v; }
    bool EraseBeforeFiles() const { return FEraseBeforeFiles; }
    void SetEraseBeforeFiles(bool v) { FEraseBeforeFiles = v; }
    TXJBuildingVocation BuildingVocation() const { return FBuildingVocation; }
    void SetBuildingVocation(TXJBuildingVocation v) { FBuildingVocation = v; }
    TXJBuildingVocation GetBuildingVocation() const override { return FBuildingVocation; }
    TXJRegions Region() const { return FRegion; }
    void SetRegion(TXJRegions v) { FRegion = v; }
    TXJNecbThermalZone ThermalZone() const { return FThermalZone; }
    void SetThermalZone(TXJNecbThermalZone v) { FThermalZone = v; }
    TXJProvinces Province() const { return FProvince; }
    void SetProvince(TXJProvinces v) { FProvince = v; }
    double BuildingArea() const { return FBuildingArea; }
    void SetBuildingArea(double v) { FBuildingArea = v; }
    TXJRateType TypeOfRate() const { return FTypeOfRate; }
    void SetTypeOfRate(TXJRateType v) { FTypeOfRate = v; }
    TXJElectricUtility ElectricUtility() const { return FElectricUtility; }
    void SetElectricUtility(TXJElectricUtility v) { FElectricUtility = v; }
    std::int32_t InitLoadKAL() const { return FInitLoadKAL; }
    void SetInitLoadKAL(std::int32_t v) { FInitLoadKAL = v; }
    std::int32_t InputFileMode() const { return FInputFileMode; }
    bool NoSimulation() const { return FNosimulation; }
    void SetNoSimulation(bool v) { FNosimulation = v; }
    const plat::TStringList& slInputFile() const { return *FslInputFile; }
    plat::TStringList& slInputFile() { return *FslInputFile; }

    // Initialisation and values
    void InitVar() override;
    // The registered library variables the loaded library lacks, "section name", each once.
    const std::vector<std::string>& MissingVariables() const { return FMissingVariables; }
    void CheckLibraryVariables();
    // The value file "varPROJ.txt" of PathLIB, else the group "G.PROJECT" of the group library.
    void LoadVar() override;
    void LoadVar(const plat::TStringList& Lines);
    void ExportValues(plat::TStringList& sl) const;
    using TXJCustomProject::Vlist;
    void Vlist(TXJvarList& sl) override;

    // Run
    void Execute() override;
    void CleanUpFiles();
    void Load();
    void Load(const std::string& cPath);
    void WriteInputFile();
    void SaveInfo(plat::TStringList& sl) const;
    void SaveCosts(plat::TStringList& sl) const;
    void LoadInfo(const plat::TStringList& sl);
    void LoadBillingDatesFile();
    void LoadRunSwitches(const std::string& Prefix);

    // Default values (a getter with no view to read answers the lookup's missing value)
    static TXJRegions GetOstralRegion(TXJReferenceCity ReferenceCity);
    static TXJNecbThermalZone GetOstralThermalZone(TXJReferenceCity ReferenceCity);
    double GetStaticPressure(TXJHvacSystemType TypeOfSys, TXJHvacSystemType TypeOfSubSys, bool Indirect) const;
    double GetStaticPressure(TXJHvacSystemType TypeOfSys, int idex) const;
    double GetReturnStaticPressure(TXJHvacSystemType TypeOfSys, TXJHvacSystemType TypeOfSubSys, bool Indirect) const;
    double GetReturnStaticPressure(TXJHvacSystemType TypeOfSys, int idex) const;
    double GetMotorEfficiency() const;
    double GetMotorEfficiency(TXJProjectType TypeOfProject) const;
    bool GetMustHave100pcEfficiency(TXJRuleType TypeOfRule, TXJElectricUtility Utility,
                                    TXJHeatingSource TypeOfFuel) const;
    bool GetMustHave100pcEfficiency(TXJElectricUtility Utility, TXJHeatingSource TypeOfFuel) const;
    bool GetMustHave100pcEfficiency(TXJHeatingSource TypeOfFuel) const;
    bool GetUtilityWithMazout() const;
    bool GetUtilityWithMazout(TXJElectricUtility Utility) const;
    TXJMnecbHeatingSource GetMainSource(TXJCustomBuildingSpace* BuildingSpace) const;
    TXJMnecbHeatingSource GetMainSource(TXJCustomBuilding* Building, const std::string& XMLID) const;
    double GetRoofIsolation(TXJProvinces Province, TXJRegions Region, int TypeOf,
                            TXJMnecbHeatingSource MainSource) const;
    double GetRoofIsolation(int TypeOf, TXJMnecbHeatingSource MainSource) const;
    double GetWallIsolation(TXJProvinces Province, TXJRegions Region, TXJMnecbHeatingSource MainSource) const;
    double GetWallIsolation(TXJMnecbHeatingSource MainSource) const;
    double GetWaterloopTemperature(TXJWaterLoopType wlt, TXJEnergyTransfertMode etm = etmHeating) const;
    double GetChillerEfficiency(TXJProjectType TypeOfProject, TXJCoolingSystemCompressorType Compressor,
                                TXJCoolingSystemCondensationType Condensation) const;
    double GetChillerEfficiency(TXJCoolingSystemCompressorType Compressor,
                                TXJCoolingSystemCondensationType Condensation) const;
    double GetHeatingSystemEfficiency(TXJProjectType TypeOfProject, TXJHeatingSource Source) const;
    double GetHeatingSystemEfficiency(TXJHeatingSource Source) const;
    double GetDefaultHeatingSystemEfficiency(TXJProjectType TypeOfProject, TXJHeatingSource Source) const;
    double GetDefaultHeatingSystemEfficiency(TXJHeatingSource Source) const;
    double GetCoolingSystemEfficiency(TXJProjectType TypeOfProject, int TypeOfC) const;
    double GetCoolingSystemEfficiency(int TypeOfC) const;
    double GetHeatPumpHeatingEfficiency(TXJProjectType TypeOfProject, bool Geothermal) const;
    double GetHeatPumpCoolingEfficiency(TXJProjectType TypeOfProject, bool Geothermal) const;
    double GetGeothermicHeatPumpEfficiency(TXJProjectType TypeOfProject) const;
    double GetGeothermicHeatPumpEfficiency() const;
    double GetGlassConductance(int indexGlass, int TypeOfFrame) const;
    double GetGlassCars(int indexGlass, int TypeOfFrame) const;
    double GetRecoverySystemEfficiency(TXJHvacRecoveryType TypeOf) const;
    double GetRefrigerationRecoverySystemEfficiency(TXJTemperatureLevelType TypeOf) const;
    double GetExitSignsPower(TXJExitSignsType TypeOf) const;
    double GetOutsideSurfaceThermTransFactor(TXJEnveloppeSurfaceType SurfaceType, int IsolationType) const;
    double GetDisplayCabinetConstant(int TypeOfCabinet, int TypeOfConstant) const;
    double GetColdRoomConstant(int TypeOfLevel, int TypeOfConstant) const;
    static double GetFuelEquivalentRatio(TXJEnergyType EnergyID);
    bool GetEraseDataFiles() const { return EraseDataFiles(); }

    double GetComputedRangeHoodFlow(double Flow, TXJRangeHoodType OldType, TXJRangeHoodType NewType) const;
    double GetComputedExteriorLightingPower(double Power, double ReplacementPourcentage,
                                            TXJExteriorLightingType OldType, TXJExteriorLightingType NewType) const;
    double GetComputedLightingDensity(double Density, double Repartition,
                                      TXJInteriorLightingRegulationType RegulationType, double PctControled) const;
    double GetComputedElectricalCookingPower(double Power, double PlatesRepartition, double RangesRepartition,
                                             bool OldInductionPlate, bool OldConvectionRange, bool NewInductionPlate,
                                             bool NewConvectionRange) const;
    void GetLightingFinalRepartition(TXJInteriorLighting& Repartition) const;
    static void ResetRemplacement(TXJInteriorLighting& Repartition, bool ResetRepartition);

    double GetNaruFinancialAid(TXJProjectType TypeOfProject, const std::string& KALVersion, double ElectricalSavings,
                               double MazoutSavings, double TotalKwhSavings, double ReferenceConsumption,
                               double AllowedCosts, TXJElectricUtility Utility, int BuildingCategory,
                               double& FinancialAidSavings, double& FinancialAidCosts) const;

private:
    void CreateCalculations();

    std::vector<std::string> FMissingVariables;

    TXJCustomRule* FRule = nullptr;
    std::unique_ptr<TXJinfoKAL> FinfoKAL;
    TXJBuildingCategory FBuildingCategory = bcUndefined;
    double FStudyCost = 0;
    double FAllowedCosts = 0;
    bool FUseEquivalentRatio = false;
    std::array<double, 5> FAnnualEfficiency{};   // 1..4
    std::array<double, 5> FBillingConsumption{};   // 1..4
    std::int32_t FEstDemandMode = 2;
    std::int32_t FHrSimAnalysisMode = 2;
    TXJBuildingVocation FBuildingVocation = bvUndefined;
    TXJReferenceCity FReferenceCity = rcUndefined;
    std::unique_ptr<TXJBillingDates> FBillingDates;
    std::unique_ptr<TXJCalculations> FCalculations;
    TXJCustomBuilding* FBuilding = nullptr;
    TXJCustomCalculation* FCalculation = nullptr;
    bool FEraseFiles = true;
    TXJProvinces FProvince = pvUndefined;
    TXJRegions FRegion = RegionNil;
    double FAzimuth = 0;
    TXJRateType FTypeOfRate = ratUndefined;
    TXJElectricUtility FElectricUtility = euUndefined;
    double FBuildingArea = 0;
    bool FCustomWeatherFile = false;
    bool FEraseBeforeFiles = true;
    std::int32_t FInitLoadKAL = 0;
    bool FIsValid = false;
    bool FIsValidated = false;
    std::unique_ptr<TXJDesignDays> FDesignDays;
    std::int32_t FInputFileMode = 0;
    bool FNosimulation = false;
    TXJNecbThermalZone FThermalZone = zone0;
    std::array<std::string, 4> FPathCAL;
    std::array<std::string, 4> FPathRES;
    bool FEraseDataFiles = true;
    std::unique_ptr<plat::TStringList> FslInputFile;

    // What AfterConstruction builds.
    TXJCalcTypes FInitCalcs;
    TXJRuleTypes FInitRules;
    TXJCalculationType FInputFileType = ctUndefined;
    TXJReferenceCity FInputFileCity = rcUndefined;
};

// Fills the model links that the project and the calculations answer (reference city, run-period year,
// a calculation's engine, input file name and translations). Called at start-up, after the registry.
void RegisterProjectLinks();
