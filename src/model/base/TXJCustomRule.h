#pragma once
// A programme rule: one way of judging a building project. Each rule owns its pair of simulated buildings
// (reference and proposed), its energy rates and its add-on savings; it derives the reference building
// before each run, computes savings and aid after the runs, writes its results table and its lines of the
// run-information file. TXJRules is a calculation's list of rules, at most one per rule type.
//
// Construction runs in two steps (XJCreate): the constructor sets the fields; AfterConstruction creates the
// buildings and the rates, then each rule class sets its own defaults on them.
//
// The aid tables, thresholds and caps are variables of the library section "V.PROJECT" named after the rule
// code; a variable missing from the library counts as 0, never as a negative amount.
//
// The set-rules operations derive the reference building from the proposed one (and adjust the proposed
// buildings) on the model objects; each acts only in the modes it names and skips what a building lacks.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

namespace plat {
class TStringList;
}   // namespace plat
class TXJProject;
class TXJCustomCalculation;
class TXJCustomBuilding;
class TXJBuildings;
class TXJEnergyRates;
class TXJCustomBuildingSpace;
class TXJHvacCustomSystem;
class TXJCustomSource;
class TXJCoolingTower;

// Code and building numbering of a rule type (its names are RuleTypeNames).
struct TXJRuleTypeInfo {
    const char* Code;
    std::int32_t FirstBuildingNumber;
    std::int32_t NumberStep;
};
const TXJRuleTypeInfo& RuleTypeInfo(TXJRuleType TypeOf);
// Cells of the results tables: 2 or 0 decimals and a tab, a lone tab for 0.
std::string ResultsT2(double v);
std::string ResultsT0(double v);

class TXJCustomRule : public TXJObjectOfList {
public:
    // Highest index of the aid tables (financial projects and levels); the tables hold one more each.
    static constexpr int MaxAidIndex = 4;
    using TAddOnSavings = std::array<std::array<double, 5>, 5>;   // [slot 0..4][energy 1..4]

    TXJCustomRule(TXJCustomCalculation* cCalculation, TXJRuleType cTypeOf, std::int32_t cRefNo, std::int32_t cNbMaxB);
    TXJCustomRule(TXJCustomCalculation* cCalculation, TXJRuleType cTypeOf);
    // The rule class's own type (rtFile for the base).
    explicit TXJCustomRule(TXJCustomCalculation* cCalculation);
    ~TXJCustomRule() override;

    // Buildings, links, rates, add-on savings cleared, aid tables sized and reset.
    void AfterConstruction() override;

    // Creates a building of the calculation's engine (none for another engine) of that kind and adds it.
    TXJCustomBuilding* NewBuilding(TXJBuildingType Kind);
    void Assign(TXJCustomBuilding* Bref, TXJCustomBuilding* Bpro);
    // Buildings 0 and 1 of the list.
    void Assign();

    TXJBuildings& Buildings() const { return *FBuildings; }
    TXJEnergyRates& EnergyRates() const { return *FEnergyRates; }
    TXJProject* Project() const { return FProject; }
    TXJCustomCalculation* Calculation() const { return FCalculation; }
    TXJCustomBuilding* Building() const { return FBuilding; }
    void SetBuilding(TXJCustomBuilding* v) { FBuilding = v; }
    TXJCustomBuilding* OtherBuilding() const { return FOtherBuilding; }
    void SetOtherBuilding(TXJCustomBuilding* v) { FOtherBuilding = v; }
    TXJCustomBuilding* Breference() const { return FBreference; }
    TXJCustomBuilding* Bproposed() const { return FBproposed; }
    TXJRuleType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJRuleType v) { FTypeOf = v; }
    std::int32_t NbMaxBuildings() const { return FnbMaxBuildings; }
    double WindowToWallRatioMax() const { return FWindowToWallRatioMax; }
    void SetWindowToWallRatioMax(double v) { FWindowToWallRatioMax = v; }
    bool GoAutoSizeALL() const { return FGoAutoSizeALL; }
    void SetGoAutoSizeALL(bool v) { FGoAutoSizeALL = v; }
    std::int32_t FinancialAidVersionMax() const { return FFinancialAidVersionMax; }
    void SetFinancialAidVersionMax(std::int32_t v) { FFinancialAidVersionMax = v; }
    std::int32_t StoredFinancialAidVersion() const { return FFinancialAidVersion; }
    void SetFinancialAidVersionIndex(std::int32_t v) { FFinancialAidVersion = v; }
    bool DoIdSurface() const { return FDoIdSurface; }

    // The flags decide only when the calculation or the project leaves it to the rule (mode other than 0, 1).
    bool DoEconomics() const;
    void SetDoEconomics(bool v) { FDoEconomics = v; }
    bool DoHrReports() const;
    void SetDoHrReports(bool v) { FDoHrReports = v; }
    bool DoEstDemand() const;
    void SetDoEstDemand(bool v) { FDoEstDemand = v; }
    bool DoHrSimAnalysis() const;
    void SetDoHrSimAnalysis(bool v) { FDoHrSimAnalysis = v; }
    void SetDoIdSurface(bool v) { FDoIdSurface = v; }

    // Add-on savings [slot 0..4, energy 1..4].
    double AddOnKwhSavings(int Slot, int Energy) const;
    void SetAddOnKwhSavings(int Slot, int Energy, double Value);
    void ResetAddon();

    // Aid tables [project 0..4][level 0..4] and their details [..][..][0..3]. A larger size is refused.
    void SetAidTableSize(int nPro, int nLev);
    int AidNpro() const { return FaidNpro; }
    int AidNlev() const { return FaidNlev; }
    double Financial(int Pro, int Lev) const;
    void SetFinancial(int Pro, int Lev, double Value);
    double FinDetails(int Pro, int Lev, int k) const;
    void SetFinDetails(int Pro, int Lev, int k, double Value);

    // ---- Savings (kWh unless called unit savings) and financial aid
    double GetEnergySavings(TXJEnergyType Energy);
    double GetEnergySavingsRatio(TXJEnergyType Energy);
    double GetUnitSavings(TXJEnergyType Energy);
    double GetUnitSavingsRatio(TXJEnergyType Energy);
    double GetTotalKwhSavings();
    double TotalKwhSavings() { return GetTotalKwhSavings(); }
    double GetTotalSavingsRatio();
    double TotalSavingsRatio() { return GetTotalSavingsRatio(); }
    double ElectricalSavings() { return GetElectricalSavings(); }
    double EligibleSavings() { return GetEligibleSavings(); }
    bool EligibleSavingsIsElectric();
    double EligibleSavingsRatio() { return GetEligibleSavingsRatio(); }
    double TotalReferenceConsumption();
    bool IsEligible() { return GetIsEligible(); }
    bool MazoutSavingsOk() { return GetMazoutSavingsOk(); }
    double GetEnergyAddOnSavings(TXJEnergyType Energy) const;
    double GetEnergyAddOnUnitSavings(TXJEnergyType Energy) const;
    double GetSlotAddOnSavings(int Slot) const;
    double TotalAddOnKwhSavings() const;
    double GetFinancialAidAmount(int Pro, int Lev);
    double GetFinDetail(int Pro, int Lev, int k) const { return FinDetails(Pro, Lev, k); }
    double GetLevelFinancialAid(int Level);
    double TotalFinancialAid() { return GetTotalFinancialAid(); }
    double TotalFinancialAid2() { return GetTotalFinancialAid2(); }
    double FullFinancialAid() { return GetFullFinancialAid(); }
    double StudyFinancialAid() { return GetStudyFinancialAid(); }
    double AllowedCostsFinancialAid() { return GetAllowedCostsFinancialAid(); }
    double FinancialAidMax() { return GetFinancialAidMax(); }
    double FinancialAidRatio() { return GetFinancialAidRatio(); }
    double FinancialLevels() { return GetFinancialLevels(); }
    std::int32_t FinancialAidVersion() { return GetFinancialAidVersion(); }
    std::int32_t MaxNbOfFinancialProjects() { return GetMaxNbOfFinancialProjects(); }
    double StudyMaximumAid() { return GetStudyMaximumAid(); }
    std::int32_t GetNumberOfFinancialProjects();
    std::int32_t NumberOfFinancialProjects() { return GetNumberOfFinancialProjects(); }
    bool GetIsOverMaxFinancialAid();
    bool IsOverMaxFinancialAid() { return GetIsOverMaxFinancialAid(); }

    // ---- Savings of the results table: reference minus proposed, 0 unless larger than the calculation's
    // MinKwh; ratios over the reference value, 0 when it is 0.
    double GetSignificantDifference(double Reference, double Proposed) const;
    double GetMonthlyGroupSavings(TXJElectricalOrFuel Group, int Month) const;
    double GetMonthlyUnitSavings(TXJEnergyType Energy, int Month) const;
    double GetMonthlyUsageSavings(TXJElectricalOrFuel Group, TXJUsageID EndUse, int Month) const;
    double GetMonthlyConsumptionSavings(TXJElectricalOrFuel Group, int Month) const;
    double GetUsageSavings(TXJElectricalOrFuel Group, TXJUsageID EndUse) const;
    double GetUsageSavingsRatio(TXJElectricalOrFuel Group, TXJUsageID EndUse) const;
    double GetGroupTotalSavings(TXJElectricalOrFuel Group) const;
    double GetGroupTotalSavingsRatio(TXJElectricalOrFuel Group) const;
    double GetEndUseSavings(TXJEnergyType Energy, TXJUsageID EndUse) const;
    double GetEndUseSavingsRatio(TXJEnergyType Energy, TXJUsageID EndUse) const;
    double GetYearSavings(TXJEnergyType Energy) const;
    double GetYearSavingsRatio(TXJEnergyType Energy) const;
    // The part of the results table after the buildings' own monthly tables: energies, fuels in their units,
    // monthly savings, yearly savings by end use.
    void WriteSavingsTables(plat::TStringList& sl);

    // Run and information
    void MakeCurrent();
    void Execute() override;
    TXJProjectBuildingType GetMode() const;
    TXJProjectBuildingType Mode() const { return GetMode(); }
    std::string Name() const;
    std::string Abrev() const;
    std::string Tag2() const;
    std::string RunInfo() const;
    std::string RunAbrvInfo() const;
    void SetFinancialAidVersion(const std::string& NoVersionKAL);
    void SetFinancialAidVersion(double NoVersionKAL);
    void DeleteResultFiles();
    bool GetIsValid() const;
    bool IsValid() const { return GetIsValid(); }
    bool IsXJ() const { return FTypeOf == rtXJnc || FTypeOf == rtXJnecb; }
    bool IsDov() const { return FTypeOf == rtDov || FTypeOf == rtDovAS || FTypeOf == rtDovCL; }

    // Weather
    TXJReferenceCity WeatherCity() const { return GetWeatherCity(); }
    std::string WeatherFileID() const;
    std::string WeatherFile() const;
    void CopyWeatherFile() const;

    // Virtual slots
    virtual void InitVar();
    virtual void LoadVar(const plat::TStringList& sl);
    virtual void WriteResultsTable(plat::TStringList& sl);
    virtual double GetLevelAid(int Level, int Group);
    virtual double GetGroupAidByLevels(int Group);
    virtual double GetTotalFinancialAid();
    virtual double GetTotalFinancialAid2();
    virtual double GetFullFinancialAid();
    virtual double GetStudyFinancialAid();
    virtual double GetAllowedCostsFinancialAid();
    virtual double GetStudyAidRatio();
    virtual double GetFinancialAidRatio();
    virtual std::int32_t GetFinancialAidVersion();
    virtual double GetFinancialAidMax();
    virtual double GetStudyMaximumAid();
    virtual double GetGroupAid(int Group);
    virtual double GetFinancialFactor();
    virtual double GetFinancialLevels();
    virtual double GetFinancialAidMin();
    virtual std::int32_t GetMaxNbOfFinancialProjects();
    virtual double GetEligibleSavings();
    virtual bool GetIsEligible();
    virtual bool GetMazoutSavingsOk();
    virtual double GetEligibleSavingsRatio();
    virtual double GetElectricalSavings();
    virtual double GetReferenceConsumption(TXJEnergyType Energy);
    virtual double GetReportedCostSavings(int Index);
    virtual TXJHeatingSource GetBoilersMainSource() const;
    virtual std::int32_t GetTotalDOE2Runs() const;
    virtual TXJReferenceCity GetWeatherCity() const;
    virtual void SetBuildingRules(TXJCustomBuilding* cBuilding);
    virtual void SetBuildingSpacesRules();
    virtual void SetGeometryRules();
    virtual void SetBuildingSpaceRules(TXJCustomBuildingSpace* BuildingSpace);
    virtual void SetHvacSystemRules(TXJHvacCustomSystem* HvacSystem);
    virtual void SetPlantAssignmentRules();
    virtual void SetPlantRules();
    virtual void SetHvacSystemsTypeRules();
    virtual void SetHvacSystemsRules();
    virtual void SetHvacSystemNewTypeRules(TXJHvacCustomSystem* HvacSystem);
    virtual void SetSystemsPlantRules();
    virtual void SetVentilationRules();
    virtual void SetHeatingRules(TXJHvacCustomSystem* HvacSystem);
    virtual void SetRefrigerationRules(TXJObject* Equipment, TXJObject* OtherEquipment);
    virtual void SetCountersRules(TXJObject* Equipment, TXJObject* OtherEquipment);
    virtual void SetColdRoomsRules(TXJObject* Equipment, TXJObject* OtherEquipment);
    virtual TXJMnecbHeatingSource GetMainSourceRules(TXJCustomBuildingSpace* BuildingSpace);
    virtual TXJCustomSource* GetBoilerSourceRules();
    // Steps of SetSystemsPlantRules; the DOE-2.2 building also calls the boiler and chiller rules directly.
    void SetSystemsAutoSizeRules();
    void SetPlantAutoSizeRules();
    void SetPlantAssignmentAutoSizeRules();
    void SetNewBoilersRules() {}
    void SetBoilersRules(bool ForceAutoSize);
    void SetChillersRules(bool ForceAutoSize);
    virtual void ResetFinancialAid();
    virtual void ExecuteInfo(plat::TStringList& sl);
    virtual void ExecuteInfoFinAid(plat::TStringList& sl);
    virtual void LoadInfo(const plat::TStringList& sl);
    virtual void ComputeFinancialAid();

    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    // The project's own reference city (none without a project): the weather of the rules that do not
    // take it from the region.
    TXJReferenceCity ProjectWeatherCity() const;
    // For the rules whose weather is always the project's reference city, the region of a new construction
    // left aside.
    void SetWeatherOfProject() { FWeatherOfProject = true; }
    // Variables of "V.PROJECT" named after the rule code and Suffix; absent or unreadable gives 0 (or "").
    double ProjectVarF(const std::string& Suffix, int Index, TXJProjectType TypeProject = ptUndefined) const;
    int ProjectVarI(const std::string& Suffix, int Index) const;
    std::string ProjectVarS(const std::string& Suffix, int Index) const;
    // Values 0 .. Count-1 of a list variable.
    std::vector<double> ProjectVarList(const std::string& Suffix, int Count, TXJProjectType TypeProject) const;
    // Refuses a number of levels or financial projects that the aid tables cannot hold.
    void CheckAidTableSize(int nPro, int nLev) const;
    double BaseStudyFinancialAid();
    double BuildingKwh(const TXJCustomBuilding* B, TXJEnergyType Energy) const;
    // The current mode is one of those given.
    bool InMode(std::initializer_list<TXJProjectBuildingType> Modes) const;
    // The project's envelope default of the code view: region tag + Tag + the space type, at the main source;
    // below 0 when the library has none.
    double EnvelopeDefault(const std::string& Tag, int SpaceType, TXJMnecbHeatingSource MainSource) const;
    // An opened tower at a fixed temperature, without variable-speed drive on it or on its loop.
    static void SetReferenceTowerRules(TXJCoolingTower* Tower);

    // The buildings' Execute in the rule's order (new construction: proposed first).
    void ExecuteBuildings();
    void ExecuteBuilding(TXJCustomBuilding* B);

    TXJCustomBuilding* FBreference = nullptr;
    TXJCustomBuilding* FBproposed = nullptr;

private:
    TXJProject* FProject = nullptr;
    bool FWeatherOfProject = false;
    TXJCustomBuilding* FBuilding = nullptr;
    TXJCustomBuilding* FOtherBuilding = nullptr;
    std::unique_ptr<TXJBuildings> FBuildings;
    std::unique_ptr<TXJEnergyRates> FEnergyRates;
    TXJRuleType FTypeOf;
    std::int32_t FRefNo;
    TAddOnSavings FAddOnKwhSavings{};
    double FFuelAllowedCosts = 0;
    double FOtherAllowedCosts = 0;
    std::int32_t FnbMaxBuildings;
    std::vector<std::vector<double>> FFinancial;
    std::vector<std::vector<std::array<double, 4>>> FFinDetails;
    std::int32_t FaidNpro = MaxAidIndex;
    std::int32_t FaidNlev = MaxAidIndex;
    std::int32_t FFinancialAidVersion = 0;
    std::int32_t FFinancialAidVersionMax = 0;
    bool FDoEconomics = false;
    bool FDoHrSimAnalysis = false;
    bool FDoEstDemand = false;
    bool FDoHrReports = false;
    bool FDoIdSurface = false;
    TXJCustomCalculation* FCalculation;
    double FWindowToWallRatioMax = 0.4;
    bool FGoAutoSizeALL = false;
};

class TXJRules : public TXJTypedList<TXJCustomRule> {
public:
    explicit TXJRules(TXJCustomCalculation* cCalculation);
    TXJCustomCalculation* Calculation() const { return FCalculation; }

    int Add(std::unique_ptr<TXJCustomRule> Rule);
    TXJCustomRule* RuleOfType(TXJRuleType TypeOf) const;
    TXJCustomRule* NARU() const { return RuleOfType(rtNaru); }
    TXJCustomRule* NARU2() const { return RuleOfType(rtNaru2); }
    TXJCustomRule* DOVAS() const { return RuleOfType(rtDovAS); }
    TXJCustomRule* DOV() const { return RuleOfType(rtDov); }
    TXJCustomRule* XJNC() const { return RuleOfType(rtXJnc); }
    TXJCustomRule* XJnecb() const { return RuleOfType(rtXJnecb); }

    bool GetIsValid() const;
    std::int32_t TotalDOE2Runs() const;
    void Execute() override;
    // Enabled rules, in order.
    void ExecuteInfo(plat::TStringList& sl);
    void ExecuteInfoFinAid(plat::TStringList& sl);
    void ResetFinancialAid();
    void ComputeFinancialAid();
    void LoadInfo(const plat::TStringList& sl);
    void WriteResultsTable(plat::TStringList& sl);
    // Every rule, in order.
    void ResetAddon();
    void Assign();
    void InitVar();
    void LoadVar(const plat::TStringList& sl);
    void DeleteResultFiles();

private:
    TXJCustomCalculation* FCalculation;
};
