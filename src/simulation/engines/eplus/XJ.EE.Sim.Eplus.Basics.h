#pragma once
// The EnergyPlus classes of the model: calculation, building, building space, thermal space and zone, HVAC
// system and coils, plant, domestic hot water, extractor, imported geometry and the box geometry.
#include <memory>
#include <optional>
#include <string>

#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingGeometry.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJCustomReport.h"
#include "TXJCustomThermalSpace.h"
#include "TXJFileBuildingGeometry.h"
#include "TXJscheduleList.h"
#include "XJ.EE.Sim.Basics.CoilSpecs.h"
#include "XJ.EE.Sim.Basics.HvacSystem.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Results.h"

class TXJEplusExpandFile;

// The building space of EnergyPlus.
class TXJEplusBuildingSpace : public TXJCustomBuildingSpace {
public:
    explicit TXJEplusBuildingSpace(TXJCustomBuilding* cBuilding);
    // A box geometry still bound to this space lets go of it.
    ~TXJEplusBuildingSpace() override;

    // The boxes the building's box geometry laid out for this space; the geometry owns them.
    TXJGeometricSpaces& GeometricSpaces() const { return *FGeometricSpaces; }

    // A plenum: of its type, or drawn as one.
    bool IsEplusPlenum() const;
    // A plenum that a system with return air serves writes no zone equipment of its own.
    bool IsReturnAirPlenum() const;

    using TXJCustomBuildingSpace::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;
    // Without a drawn geometry the building's box geometry lays this space out.
    void AddThermalSpaces() override;
    // The hours of the System Summary over the thermal spaces; 0 without the reader.
    double GetUnderSizingHours(TXJEnergyTransfertMode Mode) const override;
    // Without a drawn geometry, the extent of the boxes (m).
    double GetLength() const override;
    double GetWidth() const override;
    void ExecuteSystem2() override;
    void ExecuteMat() override;

private:
    // The boxes' extent along x (0) or y (1).
    double BoxesExtent(int Axis) const;

    std::unique_ptr<TXJGeometricSpaces> FGeometricSpaces;
};

// The thermal space of EnergyPlus: areas in m², lengths in m, resistances in m²·K/W, loads in W.
class TXJEPlusThermalSpace : public TXJCustomThermalSpace {
public:
    TXJEPlusThermalSpace();

    double GetArea() const override;
    double GetAreaIP() const override;
    double GetfloorMaterialRes() const override;
    double GetHeight() const override;
    double GetLengthIP() const override;
    double GetOutsideWindowsArea(TXJOrientation Orientation) const override;
    double GetOutsideWallsArea(TXJOrientation Orientation) const override;
    double GetPerimeterResistance() const override;
    double GetRoofArea() const override;
    double GetRoofDim() const override;
    // BTU/h from the design zone loads of the engine's ".eio"; 0 without them.
    double GetSimulatedPeakLoad(TXJEnergyTransfertMode Mode) const override;
    std::string GetTag2() const override;
    std::string GetTagSystems() const override;
    double GetUnderGroundArea() const override;
    double GetWallHeight() const override;
    double GetWallLengthDir(TXJOrientation Orientation) const override;
    double GetWidthIP() const override;
    double GetSoilFloorArea() const override;
    void ExecuteLoad() override;
    void ExecuteSystem() override;

private:
    bool InPlenum() const;
    double RoofAreaIP() const;
    void ExecuteCooking(double Ratio);
    void ExecuteProcess(double Ratio);
};

// The thermal zone of EnergyPlus: the zoning zone as it stands, made for an EnergyPlus space.
class TXJEplusThermalZone : public TXJCustomThermalZone {
public:
    TXJEplusThermalZone(TXJCustomBuildingSpace* cBuildingSpace, TXJOrientation cTypeOf);
};

// The HVAC system of EnergyPlus. It writes its template fields and library section with the input, then
// patches the engine's expanded input between the two runs of a step.
class TXJEplusHvacSystem : public TXJHvacCustomSystem {
public:
    TXJEplusHvacSystem(TXJCustomBuilding* cBuilding, TXJHvacSystemType TypeOfSys, TXJHvacSystemType SType);

    // The engine's cooling coil kind, an entry of EplusCoolingCoilNames.
    std::string CoolingCoilType() const;

    bool GetEnabled() const override;
    void Execute() override;
    void AdjustComponents() override;
    void ExecuteEnd() override;
    void ExecuteExpanded() override;
    void ExecuteSys1() override;
    void ExecuteSys2() override;
    void ExecuteSys3() override;
    void ExecuteSingleZone() override;
    void ExecuteDualDuct() override;
    void ExecuteAirMakeUp() override;
    std::string GetNameSection() const override;
    bool GetGoAutoSize() const override;

private:
    // The adjustments of the expanded input after the configurations.
    void PatchMultiZoneSetPoints();
    void PatchOutdoorAirReset();
    void PatchHumidistat();
    // The object's cooling item takes the cooling limit, its heating item the value given (°C), else the
    // heating limit.
    void PatchLimits(const std::string& Name, const std::string& Class, int CoolItem, int HeatItem,
                     std::optional<double> HeatC);
    void PatchHeatingCoilCapacity();
    // The largest of the smallest cooling set points of the spaces served, directly or with outside air
    // (°F); 0 when no space has a cooling schedule.
    double ComputeCoolMax() const;
    // The input being patched: the expanded input of the building's EnergyPlus calculation; none without it.
    TXJEplusExpandFile* Expand() const;
    double CoolingLimitC() const;
    double HeatingLimitC() const;

    // Set by ExecuteExpanded before the configurations run (°F).
    double FCoolMax = 0;

    // The configurations the library sections cannot express, rebuilt in the expanded input.
    void PatchPool();
    void PatchReturnFanAndRecovery();
    void PatchPtacOnMakeUpAir();
    void PatchDualDuct();
    void PatchBuiltUpSingleZone();
    void PatchWaterCooledRefrigeration();

    // The tests reach the patches one by one.
    friend class TEplusHvacPatchesAccess;
};

// The cooling coil of EnergyPlus.
class TXJEplusHvacCoolingSystem : public TXJHvacCustomCoolingSystem {
public:
    explicit TXJEplusHvacCoolingSystem(TXJHvacCustomSystem* cHvacSystem);

    int GetTemperatureControl() const override;
    // The chilled-water loop serves a matching system that cools; the other loops a matching system that
    // does not.
    bool UsesLoop(TXJWaterLoopType LoopType, TXJLoopUtilizationType Utilization) const override;
};

// The heating specification of EnergyPlus.
class TXJEplusHvacHeatingSystem : public TXJHvacCustomHeatingSystem {
public:
    explicit TXJEplusHvacHeatingSystem(TXJHvacCustomSystem* cHvacSystem);

    bool GetEnabled() const override;
    int GetTemperatureControl() const override;
};

// The plant of EnergyPlus; the inherited Execute writes it. Before the input is written it sets the dummy
// chiller and the tower that stands for a ground-cooled condenser; between the two runs of a step it rebuilds
// the expanded input's loops for a heat-pump loop sharing its tower and, in the final run, for ground-source
// equipment. Patches the expanded input cannot take are left out and said on the debug output.
class TXJEplusPlant : public TXJCustomPlant {
public:
    explicit TXJEplusPlant(TXJCustomBuilding* cBuilding);

    // The tower kind: an enabled chiller cooled by a tower or by the ground (the tower stands for the ground
    // until the final run); another kind: an enabled chiller without condensation type.
    bool GetNeedHeatRejection(TXJHeatRejectionType Kind) const override;
    // The dummy loop is enabled and the chilled-water loop is not.
    bool GetNeedDummyChiller() const override;
    // The sizing file's rated pump flow of the loop; 0 before it is read.
    double GetSimulatedLoopPumpRatedFlowRate(TXJWaterLoopType LoopType) const override;
    void Execute0() override;
    void ExecuteExpanded() override;
};

// A custom schedule written in EnergyPlus form: day profiles, weeks and the yearly schedule of its periods.
class TXJEplusScheduleList : public TXJscheduleList {
public:
    TXJEplusScheduleList(const std::string& cId, TXJCustomCalculation* cCalculation);

    TXJCustomCalculation* Calculation() const { return Fcalculation; }

    // The schedule's EnergyPlus lines (day profiles, weeks, periods); every section is emitted into the input.
    std::unique_ptr<plat::TStringList> BuildEplusText(const std::string& SchName);

private:
    // Not owned.
    TXJCustomCalculation* Fcalculation;
};

// The domestic hot water of EnergyPlus: temperatures in °C, demand in m³/s, tank volume in m³.
class TXJEplusDomesticHotWater : public TXJCustomDomesticHotWater {
public:
    explicit TXJEplusDomesticHotWater(TXJPlantAssignment* cPlantAssign);

    double GetTankVolume() const override;
    double GetDemand() const override;
    double GetTemperatureIn() const override;
    double GetTemperatureOut() const override;
};

class TXJEplusMeterReport;
class TXJEplusResultsReport;
class TXJEplusAbupReport;
class TXJEplusSysSumReport;
class TXJEplusExEioReport;
class TXJEplusEquipSumReport;

// The result extractor of EnergyPlus: the readers of the engine's files, each none until a mode creates it;
// they live until the next extraction.
class TXJEplusExtractor : public TXJCustomExtractor {
public:
    explicit TXJEplusExtractor(TXJCustomBuilding* cBuilding);
    ~TXJEplusExtractor() override;

    TXJEplusMeterReport* Meter() const { return FMeter.get(); }
    TXJEplusResultsReport* Res() const { return FRes.get(); }
    TXJEplusResultsReport* ResM() const { return FResM.get(); }
    TXJEplusAbupReport* Abup() const { return FAbup.get(); }
    TXJEplusSysSumReport* SysSum() const { return FSysSum.get(); }
    TXJEplusExEioReport* Eio() const { return FEio.get(); }
    TXJEplusEquipSumReport* EquSum() const { return FEquSum.get(); }

    // Indexes the tabular file; false when it is missing (the index then stays empty).
    bool ExtractFile(const std::string& cFileName);
    // What the last extraction lacks of the files of the run its mode needs, in French; empty when it lacks
    // nothing. Mode 0 needs the sizing file; mode 1 also the results, the monthly meters (with at least one
    // month) and the tabular file.
    std::string MissingFiles() const;
    // Mode 0 the sizing reader; mode 1 also the meters, the results and the tabular reports; mode 2 the
    // meters and the tabular reports.
    void Execute() override;
    void FreeReports() override;

private:
    std::unique_ptr<TXJEplusMeterReport> FMeter;
    std::unique_ptr<TXJEplusResultsReport> FRes;
    std::unique_ptr<TXJEplusResultsReport> FResM;
    std::unique_ptr<TXJEplusAbupReport> FAbup;
    std::unique_ptr<TXJEplusSysSumReport> FSysSum;
    std::unique_ptr<TXJEplusExEioReport> FEio;
    std::unique_ptr<TXJEplusEquipSumReport> FEquSum;
};

class TXJEplusBuilding;

// A system of an EnergyPlus run, read by its tag from the sizing file, else from the Equipment Summary, of
// the building's first extractor; only its design capacities and flows are known.
class TXJEplusSimulatedHvacSystem : public TXJSimulatedHvacSystem {
public:
    TXJEplusSimulatedHvacSystem(TXJSimulatedHvacSystems* cSystems, TXJCustomBuilding* cBuilding);

    // None when the building is not an EnergyPlus building.
    TXJEplusBuilding* EplusBuilding() const { return FEplusBuilding; }

    // In Btu/h.
    double GetDesignHCcapacity(TXJEnergyTransfertMode Mode) const override;
    // In cubic feet per minute.
    double GetVentilationFlow() const override;
    double GetVentilationReturnFlow() const override;

protected:
    TXJEplusBuilding* FEplusBuilding;

private:
    TXJEplusExtractor* Extractor() const;
    double Flow(int Kind) const;
};

// A geometry read from an EnergyPlus input: its zones, surfaces and windows, in the metres of the file.
class TXJEplusBuildingGeometry : public TXJFileBuildingGeometry {
public:
    // What a zone's name tells, once the first zone has decided how names are read: -1 undecided, 0 a
    // zone of an automatic zoning ("ZC-1-N2": no drawn plan), 1 a drawn space ("SP-2-3": level and
    // section), 2 a name that tells nothing.
    struct TZoneName {
        int State = 2;
        int LevelNo = 1;
        int SectionNo = 0;
        int RefNo = 0;
        TXJOrientation Orientation = oUndefined;
        bool IsUnderGround = false;
        bool IsPlenum = false;
    };

    TXJEplusBuildingGeometry();

    // The major version of the imported input; 0 until loaded.
    std::int32_t VersionIdf() const { return FVersionIdf; }
    void SetVersionIdf(std::int32_t v) { FVersionIdf = v; }

    // The state a first zone's name decides.
    static int ZoneNamingState(const std::string& cName);
    // The name read under a decided state.
    static TZoneName ReadZoneName(int cState, const std::string& cName);

    // Section -1 the whole level, 0 its plenum, another its zones; from the floor table, 0 off it.
    double FindFloorHeight(int level, int section) const override;
    double FindFloorLevel(int level, int section, bool top) const override;
    using TXJFileBuildingGeometry::Load;
    void Load(const plat::TStringList& sl) override;

private:
    void ReadZones(int& naming);
    void ReadSurfaces();
    void ReadWindows(int naming);
    // Construction name, vertices (from value 9) and sums of a surface or window of the current block.
    void FinishSurface(TXJCustomBuildingSurface& s);
    void NumberLevels();

    std::int32_t FVersionIdf = 0;
};

// The box geometry of a building without a drawn footprint: each building space bound to it lays out one box
// per thermal space, from the areas and lengths of the description, in a column of its own.
class TXJKalBuildingGeometry : public TXJCustomBuildingGeometry {
public:
    TXJKalBuildingGeometry();

    // The building space laid out next (not owned); none lays out nothing.
    TXJEplusBuildingSpace* BuildingSpace() const { return FBuildingSpace; }
    void SetBuildingSpace(TXJEplusBuildingSpace* v) { FBuildingSpace = v; }
    // Where the next box goes.
    const rTXJxyzValues& Origin() const { return origin; }

    void Execute() override;
    void GetVertexFromCoefs(const TXJCoefRow& row, rTXJxyzValues& pt) const override;
    void ExecuteGeom() override;
    // The bound building space's area in m²; 0 without one.
    double GetArea() const override;
    void Execute0() override;
    // The building's sums of a geometry without footprint: the per-level tables and the surfaces' extent; the
    // level keeps the extent the boxes gave it.
    void ExecuteSum() override;
    // The building spaces' lists of boxes go with the boxes.
    void ClearAll() override;

private:
    TXJCustomBuildingSurface* AddFloorOrRoof(TXJGeometricSpace& g, TXJEnveloppeSurfaceType t, double x,
                                             TXJThermalSpaceType z);
    void AddWall(TXJGeometricSpace& g, TXJEnveloppeSurfaceType t, int r, const TXJCustomThermalSpace& ts);

    TXJEplusBuildingSpace* FBuildingSpace = nullptr;
    rTXJxyzValues origin{0, 0, 0};
};

// The EnergyPlus calculation. The engine's GetPlantHourlyVariable is the calculation's GetTotalItemKeyword,
// GetEndUseHourlyVariable its GetUsageItemKeyword, ParseRunProgress its ParseRunOutput.
class TXJEplusCalculation : public TXJCustomCalculation {
public:
    // Run error of a fatal error in the engine's error file.
    static constexpr int FatalErrorCode = 777;
    // Run error of a failure while preparing, running or checking a run.
    static constexpr int RunFailureCode = 888;

    TXJEplusCalculation();
    ~TXJEplusCalculation() override;

    // The EnergyPlus input of the runs (owned).
    TXJEplusExpandFile& Expand() const { return *FExpand; }

    void DeleteSimFiles(bool Flag) override;
    void BuildInput() override;
    std::int32_t GetTotalRuns() const override;
    std::string GetRunPeriod(int idx) const override;
    std::string GetTotalItemKeyword(int i) const override;
    std::string GetUsageItemKeyword(TXJUsageID u) const override;
    std::string GetHourlyItemKeyword(int i) const override;
    std::string FindInternalError(const plat::TStringList& sl) override;
    void ParseRunOutput(const std::string& S, int& RunNo, int& SecondsLeft, std::string& Msg) override;
    void Run(std::int32_t cRunMode) override;
    using TXJCustomCalculation::TransformSchedule;
    void TransformSchedule(const std::string& Field, const std::string& SchName, const std::string& Section,
                           const std::string& Title) override;
    // "AutoSize" + suffix for a sizing run (mode 0 or more), else "Moteur" + suffix.
    std::string GetModifyFileName(int autoSizeMode, const std::string& suffix) const override;

    // The engine's closing message as shown: each "-" becomes a line break.
    static std::string EndMessageText(const std::string& Line);

private:
    std::unique_ptr<TXJEplusExpandFile> FExpand;
};

// A simulated building of an EnergyPlus calculation. The engine's names map to the building's slots:
// ExtractResults is ExecuteSimulation, ExecuteLoads ExecuteInput, ExecuteOutputSwitches ExecuteSwitches,
// LoadFileHourlyResults ReadHourlyFiles, ConvertHourlyResults ConvertHourlyReports, GetSystemPeakValue
// GetSimulatedPlantEquipmentsMaxLoad, GetMonthlyUnitConsumption GetMonthlyConsumption, GetYearConsumption
// GetEnergyYearUsage. Its file name is the building's own (results folder + the calculation's run name).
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
