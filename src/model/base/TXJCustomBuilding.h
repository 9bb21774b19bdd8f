#pragma once
// One simulated building of a rule: the reference or the proposed building of one calculation. It owns every
// model object that describes it and holds its results, checks itself, writes the head of its engine input,
// runs, reads its results back and keeps a run-information file beside them. The engine buildings derive
// from it and override its virtual operations; the creation of the engine classes goes through the model's
// factory registry, and the questions to the project, calculation and rule through TXJBuildingLinks.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Plat.Exceptions.h"
#include "TXJMsgValidationList.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.Geometry.h"
#include "XJ.basics.h"

namespace plat {
class TStringList;
}   // namespace plat
class TXJProject;
class TXJCustomCalculation;
class TXJCustomRule;
class TXJPlantAssignment;
class TXJHvacSystems;
class TXJHvacCustomSystem;
class TXJCustomPlant;
class TXJBuildingSpaces;
class TXJCustomBuildingSpace;
class TXJExitSignsSpec;
class TXJPools;
class TXJPool;
class TXJRefrigeratedCounters;
class TXJRefrigeratedCounter;
class TXJColdRooms;
class TXJColdRoom;
class TXJHourlyReports;
class TXJEstimatedDemand;
class TXJCookingSimulation;
class TXJHourlyReportAnalysisFile;
class TXJInfluenceResults;
class TXJCustomExtractor;
class TXJThermalSpaces;
class TXJWaterLoops;
class TXJCustomWaterLoop;
class TXJSimulatedHvacSystems;
class TXJRefrigerationEquipmentsList;
class TXJCustomBuildingGeometry;
class TXJHeatPumps;
class TXJHeatPump;
class TXJHeatRejections;
class TXJCustomHeatRejection;
class TXJCustomSource;
class TXJCustomInputFile;

// "x", "REF", "PRO".
extern const std::array<const char*, 3> BuildingAbrevs;
// "x", "BE", "NC".
extern const std::array<const char*, 3> ProjectTypeTexts;
// "x", "BEref", "BEpro", "NCref", "NCpro".
extern const std::array<const char*, 5> RuleModeNames;
// Heat pumps created per TXJHeatPumpType: none, 5 water-to-water, 15 water-to-air, 1 air-to-air.
extern const std::array<int, 4> HeatPumpCounts;
// Geometry codes by TXJBuildingGeometryType, read from "GTYP".
extern const std::array<const char*, 15> GeometryCodes;
// Days per month, then the year.
extern const std::array<int, 13> DaysPerMonth;

// Raised by an HVAC system's check to ask the building to remove it (the building honours it in IsValid).
class XJEx_DeleteHVAC : public plat::Exception {
public:
    using plat::Exception::Exception;
};

class TXJCustomBuilding : public TXJObjectOfList, public IXJValidationBuilding {
public:
    // From this step on, a heating or cooling plant is overloaded, or a space undersized (hours).
    static constexpr double OverLoadLimit = 100.0;
    static constexpr double UnderSizingLimit = 100.0;
    static constexpr double BtuhPerKw = BtuhPerKwCooking;
    static constexpr double MJPerKwh = 3.6;

    // cProject, cCalculation, cRule: not owned; any may be absent in a building built for inspection.
    TXJCustomBuilding(TXJProject* cProject, TXJCustomCalculation* cCalculation, TXJCustomRule* cRule);
    ~TXJCustomBuilding() override;

    // ---- Links and owned objects
    TXJProject* Project() const { return FProject; }
    TXJCustomCalculation* Calculation() const { return FCalculation; }
    TXJCustomRule* Rule() const { return FRule; }
    TXJBuildingType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJBuildingType v) { FTypeOf = v; }
    std::int32_t Idex() const { return Fidex; }
    void SetIdex(std::int32_t v) { Fidex = v; }
    TXJCustomBuilding* OtherBuilding() const { return FOtherBuilding; }
    void SetOtherBuilding(TXJCustomBuilding* v) { FOtherBuilding = v; }
    bool GoSysPlant() const { return FGoSysPlant; }
    void SetGoSysPlant(bool v) { FGoSysPlant = v; }
    bool RunOK() const { return FRunOK; }
    void SetRunOK(bool v) { FRunOK = v; }
    bool NeedPlantFlag() const { return FNeedPlant; }
    void SetNeedPlant(bool v) { FNeedPlant = v; }
    std::int32_t AutoSizeMode() const { return FAutoSizeMode; }
    TXJFloorWeightType FloorWeight() const { return FFloorWeight; }
    double FloorWeightValue() const { return FFloorWeightValue; }
    void SetNbOfThermalSpaces(std::int32_t v) { FNbOfThermalSpaces = v; }
    void SetPathRES(const std::string& v) { FPathRES = v; }

    TXJPlantAssignment& PlantAssign() const { return *FPlantAssign; }
    TXJHvacSystems& HvacSystems() const { return *FHvacSystems; }
    TXJCustomPlant& Plant() const { return *FPlant; }
    // None under an engine that creates no plant.
    TXJCustomPlant* PlantOrNone() const { return FPlant.get(); }
    TXJBuildingSpaces& BuildingSpaces() const { return *FBuildingSpaces; }
    TXJWarningList& Warnings() const { return *FWarnings; }
    TXJErrorList& Errors() const { return *FErrors; }
    TXJExitSignsSpec& ExitSigns() const { return *FExitSigns; }
    TXJPools& Pools() const { return *FPools; }
    TXJRefrigeratedCounters& RefrigeratedCounters() const { return *FRefrigeratedCounters; }
    TXJColdRooms& ColdRooms() const { return *FColdRooms; }
    TXJHourlyReports& HourlyReports() const { return *FHourlyReports; }
    TXJEstimatedDemand& EstimatedDemand() const { return *FEstimatedDemand; }
    TXJCookingSimulation& CookingSimulation() const { return *FCookingSimulation; }
    TXJHourlyReportAnalysisFile& HrSimAnalysis() const { return *FHrSimAnalysis; }
    TXJInfluenceResults& InfluenceResults() const { return *FInfluenceResults; }
    // None when the engine has no extractor.
    TXJCustomExtractor* Extractor1() const { return FExtractor1.get(); }
    TXJCustomExtractor* Extractor2() const { return FExtractor2.get(); }
    TXJThermalSpaces& ThermalSpaces() const { return *FThermalSpaces; }
    TXJWaterLoops& WaterLoops() const { return *FWaterLoops; }
    TXJSimulatedHvacSystems& SimulatedHvacSystems() const { return *FSimulatedHvacSystems; }
    TXJRefrigerationEquipmentsList& RefrigerationEquipments() const { return *FRefrigerationEquipments; }
    // None only while a geometry of the registry is missing.
    TXJCustomBuildingGeometry* Geometry() const { return FGeometry.get(); }
    plat::TStringList& slInput() const { return *FslInput; }
    plat::TStringList& slInterm() const { return *FslInterm; }
    plat::TStringList& slOutput() const { return *FslOutput; }
    TXJHeatPumps& HeatPumps() const { return *FHeatPumps; }
    TXJHeatPumps& HeatPumpsWWH() const { return *FHeatPumpsWWH; }
    TXJHeatPumps& HeatPumpsWWC() const { return *FHeatPumpsWWC; }
    TXJHeatPumps& HeatPumpsWAH() const { return *FHeatPumpsWAH; }
    TXJHeatPumps& HeatPumpsWAC() const { return *FHeatPumpsWAC; }
    TXJHeatPumps& HeatPumpsAA() const { return *FHeatPumpsAA; }
    TXJCustomWaterLoop* HotWaterLoop() const;
    TXJCustomWaterLoop* ChilledWaterLoop() const;
    TXJCustomWaterLoop* HpWaterLoop() const;
    TXJCustomWaterLoop* HotLtWaterLoop() const;
    TXJCustomWaterLoop* CooledWaterLoop() const;
    TXJHeatPumps& GetHeatPumpsOf(TXJHeatPumpType TypeOf, TXJEnergyTransfertMode Mode) const;
    TXJWaterLoops& GetEtmWaterLoops(TXJEnergyTransfertMode Mode) const;

    // ---- Factories (through the model's registry, by the calculation's engine)
    virtual TXJHvacCustomSystem* NewHvac(TXJHvacSystemType TypeOfHvac, TXJHvacSystemType SubType, bool init);
    // Always initialised, whatever init says.
    TXJCustomBuildingSpace* NewSpace(bool init);
    TXJCustomBuildingSpace* NewSpace(TXJCalculationType cTypeofCalc, bool init);
    TXJCustomBuildingSpace* NewPlenumSpace(bool init);
    TXJPool* NewPool(TXJCustomBuildingSpace* Space);
    TXJRefrigeratedCounter* NewRefrigeratedCounter(TXJCustomBuildingSpace* Space);
    TXJColdRoom* NewColdRoom(TXJCustomBuildingSpace* Space);
    TXJHeatPump* NewHeatPump(TXJHeatPumpType cTypeOf, TXJEnergyTransfertMode cMode);
    TXJCustomHeatRejection* NewHeatRejection(TXJHeatRejectionType cTypeOf, TXJCustomWaterLoop* cWaterLoop,
                                             TXJHeatRejections& cRejectionsList);
    std::unique_ptr<TXJCustomPlant> NewPlant();
    std::unique_ptr<TXJCustomExtractor> NewExtractor();
    TXJCustomBuildingGeometry* NewGeometry(TXJBuildingGeometryType cTypeOf);
    TXJCustomBuildingGeometry* NewGeometry(const plat::TStringList& sl);

    // ---- Names, tags and files
    std::string Name() const;
    std::string Abrev() const;
    std::string GetTag() const override;
    std::string GetTag2() const;
    std::string GetTagID() const;
    std::string FileName() const { return GetFileName(); }
    std::string FileName0() const;
    std::string FileName2() const;
    std::string PathRES() const;
    std::string PathCAL() const;
    std::string ThermalSpaceTag() const { return GetThermalSpaceTag(); }
    std::string TagLayer() const { return GetTagLayer(); }
    std::string TagConst() const { return GetTagConst(); }
    std::int32_t NbOfThermalSpaces() const;
    int NbOfBuildingSpaces() const;
    double Area() const;

    // ---- Set-up and loading
    void Clear();
    void SetFloorWeight(TXJFloorWeightType Value);
    void LoadVarFiles();
    void LoadSpaces(int SpaceCount);
    void LoadSpace(int Index, const std::string& Name, const std::string& Suffix, bool Plenum);
    void ExecuteInfo();
    void LoadInfo(const std::string& cFileName = std::string());
    virtual int Load(const std::string& cPath, const std::string& cFileName, bool CheckIni, std::string& oName,
                     std::string& ErrMsg);
    int Load();
    int Load(std::string& ErrMsg);
    int Load(const std::string& cPath, std::string& ErrMsg);
    int LoadFile(const std::string& cFileName);

    // ---- Run
    void Execute() override;
    void InitExecute();
    void ExecuteResults();
    void AddRunError(const TXJCustomExtractor& Ex);
    void AddRunError(const std::string& ErrMsg);
    void ExecuteGeometry();
    // A polygon the engine names and the surfaces refer to; only engines that take polygons write it.
    virtual void AddPolygon(const std::string& cTag, const std::vector<rTXJxyzValues>& Points);
    void ExecuteTitle();
    void ExecuteModeAndRule();
    void ExecuteConstruction(const std::string& name, int index);
    std::string GetSourceEfficiencyCode(const TXJCustomSource* source, const std::string& prefix,
                                        const std::string& code) const;
    bool GetAutoSize(TXJDoe2SectionType Section) const { return FAutoSize[Section]; }
    bool GetGoAutoSize(TXJDoe2SectionType Section) const { return FGoAutoSize[Section]; }
    void SetGoAutoSize(TXJDoe2SectionType Section, bool Value) { FGoAutoSize[Section] = Value; }
    bool AutoSizeALL() const;
    bool IsAutoSize() const;
    void SetAutoSizeMode(std::int32_t Value);
    bool IsValid() { return GetIsValid(); }
    bool ValidPostProcessing();
    bool GetIsUnderSizing(TXJEnergyTransfertMode Mode) const;
    bool GetIsOverLoaded(TXJEnergyTransfertMode Mode) const;
    void SetHourlyReports();
    void SetHourlyReports(const plat::TStringList& cList);
    bool HasHourlyReports(TXJDoe2SectionType Section) const;
    bool HasHourlyReportsResults() const;
    void LoadHourlyResults();
    void LoadHourlyReports();
    void TagInputTitle();
    void SaveRunFiles(bool keep);

    // ---- Virtual operations of the building, in slot order
    virtual void ExecuteBuilding();
    virtual void ExecuteSimulation();
    virtual void ExecuteHead();
    virtual void ExecuteHeadDates();
    virtual void ExecuteHeadEnd();
    virtual void ExecuteInput();
    virtual void ExecuteSwitches(int Mode);
    virtual void ExecuteSectionHead(TXJDoe2SectionType Section);
    virtual void ExecuteRun();
    virtual void RunCalculation(int Mode);
    virtual void ReadHourlyReports();
    virtual void ReadHourlyFiles();
    // With Flag set (the stored-run path) an engine building sets the unit titles only, converting no value.
    virtual void ConvertHourlyReports(bool Flag);
    virtual void ReadHourlyFile(const std::string& FileName, int Counter, int Limit);
    virtual void DeleteResultFiles();
    virtual bool CheckRunMessage(const std::string& Text);
    virtual bool CheckRunWarning(const std::string& Text);
    virtual bool CheckRunMessages();
    virtual void ExecuteSimulatedSystems();
    virtual void InitVar();
    virtual void InitAutoSize();
    virtual void LoadFileGeometry(const std::string& FileName);
    virtual double GetSimulatedPeakLoad(TXJEnergyTransfertMode Mode) const;
    virtual double GetSimulatedEnvelopeValue(int Index) const;
    virtual double GetSimulatedPeakComponent(int Index, int a, int b) const;
    virtual double GetSimulatedModeMonthlyLoad(TXJEnergyTransfertMode Mode, int Month) const;
    virtual double GetSimulatedPeakModeDate(TXJEnergyTransfertMode Mode) const;
    virtual double GetSimulatedPlantEquipmentsMaxLoad(TXJEnergyTransfertMode Mode) const;
    virtual double GetSimulatedBoilerSize() const;
    virtual double GetSimulatedBoilerLoad() const;
    virtual double GetSimulatedPlantValue(const std::string& Text, int Index) const;
    virtual double GetSimulatedLoopRatedValue(TXJWaterLoopType LoopType, TXJEnergyTransfertMode Mode) const;
    virtual double GetComputedArea() const;
    virtual double GetTotalExhaustAir() const;
    virtual double GetTotalOutsideAirRatio() const;
    virtual double GetTotalOutsideAirByPers() const;
    virtual double GetDhwCorrection(TXJEnergyType Energy) const;
    virtual double GetCookingCorrection(TXJEnergyType Energy) const;
    virtual double GetProcessCorrection(TXJEnergyType Energy) const;
    virtual double GetCookingTransfertConsumption(TXJEnergyType Energy, int Month) const;
    virtual double GetTotalCharge(TXJEnergyType Energy) const;
    virtual double GetMonthlyCharge(TXJEnergyType Energy, int Month) const;
    virtual double GetTotalEnergyMonthlyCharge(int Month) const;
    virtual double GetMonthlyConsumption(TXJEnergyType Energy, int Month) const;
    virtual double GetMonthlyDemand(TXJEnergyType Energy, int Month) const;
    virtual double GetUsageConsumption(TXJElectricalOrFuel Group, TXJUsageID EndUse, int Month) const;
    virtual double GetEnergyYearUsage(TXJEnergyType Energy, TXJUsageID EndUse) const;
    virtual double GetPeakBreakDownPourcentage(TXJEnergyType Energy, TXJUsageID EndUse, int Month) const;
    virtual double GetAddedConsumption(TXJEnergyType Energy, int Month) const;
    virtual std::string GetThermalSpaceTag() const;
    virtual bool GetIsValid();
    virtual std::string GetFileName() const;
    virtual double GetOverLoadedHours(TXJEnergyTransfertMode Mode) const;
    virtual double GetUnderSizingHours(TXJEnergyTransfertMode Mode) const;
    virtual bool GetCoolingTowerDualUse() const;
    // Walks the systems and every space, or answers from the open loop-needs scope.
    virtual bool GetNeedWaterLoop(TXJWaterLoopType LoopType) const;
    // The systems' loop use changed within an open loop-needs scope: its answers are worked out again.
    void ForgetLoopNeeds() const { FLoopNeeds.fill(-1); }
    virtual bool GetNeedCoolingTower() const;
    virtual int GetNbOfTitlesHourlyReports() const;
    virtual std::string GetTagLayer() const;
    virtual std::string GetTagConst() const;
    virtual double GetFlowToAreaRatio() const;
    virtual double GetMonthlyEnergyUsage(TXJEnergyType Energy, TXJUsageID EndUse, int Month) const;

    // ---- Results and consumption
    double GetKwhConsumption(TXJEnergyType Energy) const;
    void SetKwhConsumption(TXJEnergyType Energy, double Value);
    // The stored value itself (before the equivalent ratio).
    double StoredKwhConsumption(TXJEnergyType Energy) const { return FkWhConsumption.at(Energy); }
    double TotalKwhConsumption() const;
    double GetUnitConsumption(TXJEnergyType Energy) const;
    double GetMJConsumption(TXJEnergyType Energy) const;
    void SetBuildingConsumption();
    bool GetHasEnergy(TXJEnergyType Energy) const { return FHasEnergy.at(Energy); }
    void SetHasEnergy(TXJEnergyType Energy, bool Value) { FHasEnergy.at(Energy) = Value; }
    bool GetDisableMeter(TXJEnergyType Energy) const;
    void SetDisableMeter(TXJEnergyType Energy, bool Value);
    void FindEnergies(bool WithHotWater);
    bool IsTae() const;
    double GetMonthlyUnitConsumption(TXJEnergyType Energy, int Month) const;
    double GetTotalMonthlyConsumption(TXJEnergyType Energy) const;
    double GetMonthlyEnergy(TXJElectricalOrFuel Group, int Month) const;
    double GetCorrectedUsage(TXJElectricalOrFuel Group, int Month) const;
    double GetTotalConsumption(TXJElectricalOrFuel Group, int Month) const;
    double GetTotalEnergyUsage(TXJElectricalOrFuel Group) const;
    double GetEnergyUsage(TXJElectricalOrFuel Group, TXJUsageID EndUse) const;
    double GetUsageYearConsumption(TXJUsageID EndUse, TXJElectricalOrFuel Group) const;
    // Not virtual, and not GetEnergyYearUsage: the yearly total of an energy plus what the engine leaves out.
    double GetYearConsumption(TXJEnergyType Energy) const;
    double GetCorrRefgKwh(int Month) const;
    double GetCorrSpaceHeat(int Month) const;
    double GetMeanDemand(TXJEnergyType Energy, int Month) const;
    double GetLoadFactor(TXJEnergyType Energy, int Month) const;
    double GetWinterDemand(TXJEnergyType Energy) const;
    int GetPeakMonth(TXJEnergyTransfertMode Mode) const;
    double SimulatedHPLoad() const;
    double TotalkWhToAreaRatio() const;
    double GetKWhToAreaRatio(TXJEnergyType Energy) const;
    double GetEnergyToAreaRatio(TXJEnergyType Energy) const;
    double GetBillingkWhToAreaRatio(TXJEnergyType Energy) const;
    double SupplyToAreaRatio() const;
    double GetBillingToConsumptionRatio(int Energy) const;
    double FlowToAreaRatio() const { return GetFlowToAreaRatio(); }
    double TotalAirMakeUpFlow() const;
    double TotalAutoSizedFlow() const;
    double GetTotalCookingPower(int Source) const;
    bool HasElectricCooking() const;
    bool HasGasCooking() const;
    double CookingGasRatio() const;
    bool HasCooking() const;
    bool HasProcess() const;
    double GetProcessRatio(bool fuel) const;
    bool HasExitSigns() const;
    bool HasPools() const;
    bool HasRefrigeratedCounters() const;
    bool HasColdRooms() const;
    bool HasRefrigeration() const;
    bool HasWaterCooledRefrigeration() const;
    bool HasPumps() const;
    bool HasCooling() const;
    bool HasElectricalHumidifier() const;
    bool HasHotWaterHumidifier() const;
    bool NeedChiller() const;
    bool NeedCoolingTower() const { return GetNeedCoolingTower(); }
    bool NeedGeothermalExchange() const;
    bool NeedPlant() const;
    bool CoolingTowerDualUse() const { return GetCoolingTowerDualUse(); }

    // ---- Output
    void WriteMonthlyTable(plat::TStringList& List) const;
    using TXJObjectOfList::Vlist;
    // Inspection only: it runs no check and changes nothing.
    void Vlist(TXJvarList& sl) override;

    // ---- What the warning and error lists ask
    TXJBuildingType GetValidationTypeOf() const override { return FTypeOf; }
    const IXJValidationBuilding* GetValidationOtherBuilding() const override { return FOtherBuilding; }
    bool HasBoilerXMLID(const std::string& XMLID) const override;
    bool HasChillerXMLID(const std::string& XMLID) const override;
    bool HasHvacSystemXMLID(const std::string& XMLID) const override;
    const TXJBuildingErrorEvent* GetBuildingErrorHandler() const override;

    // The input file of the runs (the template library); raises when it is not loaded.
    static TXJCustomInputFile& InputFile();

protected:
    // Takes a building space out of the building and frees it, after detaching it from every object that
    // points to it (systems, thermal spaces, equipment, the other building's spaces).
    void FreeBuildingSpace(TXJCustomBuildingSpace* Space);
    // Deletes the HVAC system at Index after detaching it from the spaces, systems and simulated systems that
    // point to it.
    void DeleteHvacSystem(int Index);
    TXJCalculationType CalculationType() const;

    mutable double Farea = 0;
    std::int32_t Fidex = -1;
    std::unique_ptr<TXJPlantAssignment> FPlantAssign;
    std::unique_ptr<TXJHvacSystems> FHvacSystems;
    std::unique_ptr<TXJCustomPlant> FPlant;
    TXJProject* FProject;
    std::unique_ptr<TXJBuildingSpaces> FBuildingSpaces;
    TXJBuildingType FTypeOf = buUndefined;
    std::unique_ptr<TXJWarningList> FWarnings;
    std::unique_ptr<TXJErrorList> FErrors;
    std::unique_ptr<TXJExitSignsSpec> FExitSigns;
    std::unique_ptr<TXJPools> FPools;
    std::unique_ptr<TXJRefrigeratedCounters> FRefrigeratedCounters;
    std::unique_ptr<TXJColdRooms> FColdRooms;
    TXJCustomRule* FRule;
    TXJCustomBuilding* FOtherBuilding = nullptr;
    std::array<double, 5> FkWhConsumption = {};
    mutable std::int32_t FNbOfThermalSpaces = 0;
    std::unique_ptr<TXJHourlyReports> FHourlyReports;
    std::unique_ptr<TXJEstimatedDemand> FEstimatedDemand;
    std::unique_ptr<TXJCookingSimulation> FCookingSimulation;
    bool FGoSysPlant = true;
    std::unique_ptr<TXJHourlyReportAnalysisFile> FHrSimAnalysis;
    TXJCustomCalculation* FCalculation;
    bool FRunOK = false;
    std::unique_ptr<TXJInfluenceResults> FInfluenceResults;
    std::unique_ptr<TXJCustomExtractor> FExtractor2;
    std::unique_ptr<TXJCustomExtractor> FExtractor1;
    std::array<bool, 5> FHasEnergy = {};
    std::array<bool, 5> FDisableMeter = {};   // 1..4 used
    std::unique_ptr<TXJThermalSpaces> FThermalSpaces;
    std::unique_ptr<TXJWaterLoops> FWaterLoops;
    TXJFloorWeightType FFloorWeight = fwtUndefined;
    double FFloorWeightValue = 0;
    std::unique_ptr<TXJSimulatedHvacSystems> FSimulatedHvacSystems;
    mutable std::string FPathRES;
    std::array<std::unique_ptr<TXJWaterLoops>, 2> FEtmWaterLoops;
    std::unique_ptr<TXJRefrigerationEquipmentsList> FRefrigerationEquipments;
    std::unique_ptr<TXJCustomBuildingGeometry> FGeometry;
    std::unique_ptr<plat::TStringList> FslInterm;
    std::unique_ptr<plat::TStringList> FslOutput;
    std::unique_ptr<plat::TStringList> FslInput;
    bool FNeedPlant = false;
    std::array<bool, 4> FAutoSize = {};
    std::array<bool, 4> FGoAutoSize = {};
    std::int32_t FAutoSizeMode = -1;
    std::unique_ptr<TXJHeatPumps> FHeatPumps;
    std::unique_ptr<TXJHeatPumps> FHeatPumpsWWC;
    std::unique_ptr<TXJHeatPumps> FHeatPumpsWWH;
    std::unique_ptr<TXJHeatPumps> FHeatPumpsWAH;
    std::unique_ptr<TXJHeatPumps> FHeatPumpsWAC;
    std::unique_ptr<TXJHeatPumps> FHeatPumpsAA;
    // Loop needs worked out while a scope is open, by loop type: -1 not yet asked, 0 or 1.
    mutable std::array<std::int8_t, 9> FLoopNeeds = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    mutable std::int32_t FLoopNeedsScopes = 0;

    friend class TXJLoopNeedsScope;
};

// While one lives, the building works out each loop need once, when first asked, instead of walking its
// systems and spaces at every call: for the span of one input part, during which the systems and spaces are
// only read. Answers are dropped when the outermost scope closes, so a later input sees the building's changes.
class TXJLoopNeedsScope {
public:
    explicit TXJLoopNeedsScope(const TXJCustomBuilding& Building);
    ~TXJLoopNeedsScope();
    TXJLoopNeedsScope(const TXJLoopNeedsScope&) = delete;
    TXJLoopNeedsScope& operator=(const TXJLoopNeedsScope&) = delete;

private:
    const TXJCustomBuilding& FBuilding;
};

// The base building class in the building role of the factory registry for the three engines, until the
// engine adapters register their own. Called at start-up with the other registrations.
void RegisterBuildingFactories();

// The buildings of a rule (owned).
class TXJBuildings : public TXJTypedList<TXJCustomBuilding> {
public:
    explicit TXJBuildings(TXJCustomRule* cRule);

    TXJCustomRule* Rule() const { return FRule; }
    int CountOfType(TXJBuildingType TypeOf) const;

private:
    TXJCustomRule* FRule;
};
