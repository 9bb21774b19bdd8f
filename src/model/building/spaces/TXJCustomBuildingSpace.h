#pragma once
// Building spaces of a simulated building: the space with its owned envelope, loads and schedules, and the list
// of spaces.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "TXJDirValues.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

namespace plat {
class TStringList;
}   // namespace plat
class TXJCustomBuilding;
class TXJHvacCustomSystem;
class TXJCustomThermalSpace;
class TXJCustomThermalZone;
class TXJGeometricSpace;
class TXJThermalSpaces;
class TXJThermalZones;
class TXJCookingSpec;
class TXJElectricalLoad;
class TXJProcessEquipment;
class TXJExhaustSpec;
class TXJFloor;
class TXJGeometricSpace;
class TXJRoof;
class TXJUnderGround;
class TXJOutsideWalls;
class TXJOutsideWindows;
class TXJScheduleListSpaceHT;
class TXJScheduleListSpaceCL;

// Registers the library variables a building space reads by name (the completeness check's table).
void RegisterSpaceLibraryVariables();

// Air-film resistances of a space.
class TXJRair : public TXJObject {
public:
    TXJRair();

    double Horizontal() const { return FHorizontal; }
    double Vertical() const { return FVertical; }

    void SetValues(double cHorizontal, double cVertical);
    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    double FHorizontal = 0;
    double FVertical = 0;
};

// Reference material resistances of a space.
class TXJRMaterial : public TXJObject {
public:
    TXJRMaterial();

    double Floor4inCon() const { return FFloor4inCon; }
    double Soil12in() const { return FSoil12in; }
    double Wall12inCon() const { return FWall12inCon; }

    void SetValues(double cWall12inCon, double cFloor4inCon, double cSoil12in);
    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    double FFloor4inCon = 0;
    double FSoil12in = 0;
    double FWall12inCon = 0;
};

// One building space of a simulated building: its envelope, loads, set points and schedules, its thermal zones
// and the thermal spaces an engine input lists. Its number in the building (1-based) is the object's RefNo.
class TXJCustomBuildingSpace : public TXJObjectOfList {
public:
    TXJCustomBuildingSpace(TXJCustomBuilding* cBuilding, TXJHvacCustomSystem* cSystem);
    explicit TXJCustomBuildingSpace(TXJCustomBuilding* cBuilding);
    TXJCustomBuildingSpace();
    ~TXJCustomBuildingSpace() override;

    TXJCustomBuilding* Building() const { return FBuilding; }
    TXJOutsideWalls& OutsideWalls() const { return *FOutsideWalls; }
    TXJOutsideWindows& OutsideWindows() const { return *FOutsideWindows; }
    TXJThermalSpaces& ThermalSpaces() const { return *FThermalSpaces; }
    TXJThermalZones& ThermalZones() const { return *FThermalZones; }
    TXJRMaterial& MatRes() const { return *FMatRes; }
    TXJCookingSpec& CookingSpec() const { return *FCookingSpec; }
    TXJExhaustSpec& ExhaustSpec() const { return *FExhaustSpec; }
    TXJElectricalLoad& ElectricalLoad() const { return *FElectricalLoad; }
    TXJFloor& Floor() const { return *FFloor; }
    TXJProcessEquipment& Occupancy() const { return *Foccupancy; }
    TXJProcessEquipment& Infiltration() const { return *FInfiltration; }
    TXJRoof& Roof() const { return *FRoof; }
    TXJUnderGround& UnderGround() const { return *FUnderGround; }
    TXJRair& AirFilmRes() const { return *FAirFilmRes; }
    TXJScheduleListSpaceHT& HeatingSchedule() const { return *FHeatingSchedule; }
    TXJScheduleListSpaceCL& CoolingSchedule() const { return *FCoolingSchedule; }
    TXJProcessEquipment& Process() const { return *FProcess; }
    TXJHvacCustomSystem* HvacSystem() const { return FHvacSystem; }
    void SetHvacSystem(TXJHvacCustomSystem* v) { FHvacSystem = v; }
    double ZoneArea() const { return FZoneArea; }
    void SetZoneArea(double v) { FZoneArea = v; }
    double HeatingSetPoint() const { return FHeatingSetPoint; }
    void SetHeatingSetPoint(double v) { FHeatingSetPoint = v; }
    double CoolingSetPoint() const { return FCoolingSetPoint; }
    void SetCoolingSetPoint(double v) { FCoolingSetPoint = v; }
    double Height() const { return FHeight; }
    void SetHeight(double v) { FHeight = v; }
    const std::string& ScheduleIdx() const { return FScheduleIdx; }
    // Cleaned for engine input: every schedule name is built from it.
    void SetScheduleIdx(const std::string& v);
    double MinOutsideAir() const { return FMinOutsideAir; }
    void SetMinOutsideAir(double v) { FMinOutsideAir = v; }
    bool MinOutsideAirByArea() const { return FMinOutsideAirByArea; }
    void SetMinOutsideAirByArea(bool v) { FMinOutsideAirByArea = v; }
    double THZ1MinArea() const { return FTHZ1MinArea; }
    void SetTHZ1MinArea(double v) { FTHZ1MinArea = v; }
    double THZ2MinArea() const { return FTHZ2MinArea; }
    void SetTHZ2MinArea(double v) { FTHZ2MinArea = v; }
    double THZMaxDepth() const { return FTHZMaxDepth; }
    void SetTHZMaxDepth(double v) { FTHZMaxDepth = v; }
    double THZNormDepth() const { return FTHZNormDepth; }
    void SetTHZNormDepth(double v) { FTHZNormDepth = v; }
    bool ElectronicThermostats() const { return FElectronicThermostats; }
    void SetElectronicThermostats(bool v) { FElectronicThermostats = v; }
    bool SCRRegulators() const { return FSCRRegulators; }
    void SetSCRRegulators(bool v) { FSCRRegulators = v; }
    bool RadiantFloor() const { return FRadiantFloor; }
    void SetRadiantFloor(bool v) { FRadiantFloor = v; }
    bool NightSetBack() const { return FNightSetBack; }
    void SetNightSetBack(bool v) { FNightSetBack = v; }
    const std::string& XMLID() const { return FXMLID; }
    void SetXMLID(const std::string& v) { FXMLID = v; }
    std::int32_t Identity() const { return FIdentity; }
    void SetIdentity(std::int32_t v) { FIdentity = v; }
    bool ForceSingleZone() const { return FForceSinglezone; }
    void SetForceSingleZone(bool v) { FForceSinglezone = v; }
    TXJCustomBuildingSpace* OtherBuildingSpace() const { return FOtherBuildingSpace; }
    void SetOtherBuildingSpace(TXJCustomBuildingSpace* v) { FOtherBuildingSpace = v; }
    TXJBuildingSpaceType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJBuildingSpaceType v) { FTypeOf = v; }
    bool IsDummy() const { return FTypeOf == bstDummy; }
    TXJMnecbHeatingSource MainSource() const { return FMainSource; }
    void SetMainSource(TXJMnecbHeatingSource v) { FMainSource = v; }
    const std::string& Name() const { return FName; }

    void SetName(const std::string& Value);
    void SetBuilding(TXJCustomBuilding* cBuilding) { FBuilding = cBuilding; }
    void SetHVAC(TXJHvacCustomSystem* HvacSys);
    std::string Suffix() const;
    bool GetKindOf() const;
    // The geometric space at the space's own position in the building's geometry; none without one.
    TXJGeometricSpace* GeometricSpace() const;
    bool IsOk() const;
    bool IsPlenum() const;
    bool HasCooking() const;
    bool HasProcess() const;
    double GetWindowToWallRatio(TXJOrientation Orientation) const;
    std::string GetOverrideScheduleIdx(TXJScheduleType TypeOf) const;
    void SetOverrideScheduleIdx(TXJScheduleType TypeOf, const std::string& Index);
    bool GetHaveOverrideSchedule(TXJScheduleType TypeOf) const;
    std::string GetIndScheduleIdx(TXJScheduleType TypeOf) const;
    std::string GetScheduleSectionName(TXJScheduleType TypeOf) const;
    bool GetHaveCustomSchedule(TXJScheduleType TypeOf) const;
    bool GetCustomScheduleExists(TXJScheduleType TypeOf) const;
    TXJCustomThermalZone* NewThermalZone(TXJOrientation Dir);
    TXJCustomThermalSpace* NewThermalSpace();
    // The automatic zoning: the fourteen zones by orientation, sized from the envelope and merged.
    void SplitThermalZones();
    // Merges two zones into a target when one is small (or the space is a single zone), with Condition;
    // without, when the first is small and the second has an area.
    void MergeThermalZones(TXJOrientation First, TXJOrientation Second, TXJOrientation Target, bool Condition);
    virtual void LoadVarList(const plat::TStringList& sl);
    // Outside air of the occupants (cfm); 0 without occupancy density.
    double OAflow() const;
    bool IsUnderFlow() const;
    bool IsNonGeometric() const;
    bool IsUnderGround() const;
    double GetDeltaT1() const;
    double GetDeltaT2() const;
    double GetDeltaT3() const;
    bool GetIsUnderSizing(TXJEnergyTransfertMode Mode) const;
    bool CheckHeatingUnderSizing();
    bool CheckCoolingUnderSizing();
    // The system-side fields, written for the serving system.
    void ExecuteSystem();
    bool GetEnabled() const override;
    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;
    virtual bool CheckUnderSizing();
    virtual void AddThermalSpaces();
    virtual bool GetIsValid();
    virtual bool GetIsReal() const;
    virtual double GetArea() const;
    virtual double GetUnderSizingHours(TXJEnergyTransfertMode Mode) const;
    virtual bool ProcessUsesLoop(TXJWaterLoopType LoopType) const;
    virtual double GetLength() const;
    virtual double GetWidth() const;
    virtual double GetCoolingSetPoint() const;
    virtual void ExecuteSystem2();
    virtual void ExecuteMat();
    virtual void InitVar();
    virtual void loadVar(const plat::TStringList& sl);
    virtual void AddSchedule(TXJScheduleType TypeOf);
    // Air flows the serving HVAC system sums (cfm): outside air, outside air with recovery, exhaust.
    virtual double OutsideAirFlow() const;
    virtual double OutsideAirFlowRec() const;
    virtual double ExhaustFlow() const;

protected:
    // The checks of GetIsValid; messages only when asked (a dump computes validity silently).
    bool CheckValidity(bool AddMessages);

    std::unique_ptr<TXJRair> FAirFilmRes;
    double FZoneArea = 0;
    TXJCustomBuilding* FBuilding;
    std::unique_ptr<TXJCookingSpec> FCookingSpec;
    double FCoolingSetPoint = 0;
    std::unique_ptr<TXJElectricalLoad> FElectricalLoad;
    std::unique_ptr<TXJFloor> FFloor;
    double FHeatingSetPoint = 0;
    double FHeight = 0;
    TXJHvacCustomSystem* FHvacSystem;
    std::string FScheduleIdx;
    std::unique_ptr<TXJRMaterial> FMatRes;
    double FMinOutsideAir = 0;
    std::string FName;
    std::unique_ptr<TXJProcessEquipment> Foccupancy;
    std::unique_ptr<TXJProcessEquipment> FInfiltration;
    std::unique_ptr<TXJOutsideWalls> FOutsideWalls;
    std::unique_ptr<TXJOutsideWindows> FOutsideWindows;
    std::unique_ptr<TXJRoof> FRoof;
    std::unique_ptr<TXJUnderGround> FUnderGround;
    std::unique_ptr<TXJScheduleListSpaceHT> FHeatingSchedule;
    std::unique_ptr<TXJScheduleListSpaceCL> FCoolingSchedule;
    std::unique_ptr<TXJExhaustSpec> FExhaustSpec;
    std::unique_ptr<TXJThermalSpaces> FThermalSpaces;
    std::unique_ptr<TXJThermalZones> FThermalZones;
    std::unique_ptr<TXJProcessEquipment> FProcess;
    double FTHZ1MinArea = 0;
    double FTHZ2MinArea = 0;
    double FTHZMaxDepth = 0;
    double FTHZNormDepth = 0;
    bool FNightSetBack = false;
    bool FElectronicThermostats = false;
    bool FSCRRegulators = false;
    bool FRadiantFloor = false;
    std::string FXMLID;
    TXJCustomBuildingSpace* FOtherBuildingSpace = nullptr;
    TXJMnecbHeatingSource FMainSource = chsOther;
    std::array<std::string, 12> FOverrideScheduleIdx;
    bool FForceSinglezone = false;
    std::int32_t FIdentity = 0;
    bool FMinOutsideAirByArea = false;
    TXJBuildingSpaceType FTypeOf = bstUndefined;
};

// The building spaces of a building (owned), of an HVAC system or of a thermal space (referred to). Each
// total is kept once computed; a total that computes to 0 is computed again at each read.
class TXJBuildingSpaces : public TXJTypedList<TXJCustomBuildingSpace> {
public:
    explicit TXJBuildingSpaces(TXJCustomBuilding* cBuilding);
    explicit TXJBuildingSpaces(TXJHvacCustomSystem* cHvacSystem);
    explicit TXJBuildingSpaces(TXJCustomThermalSpace* cThermalSpace);

    TXJHvacCustomSystem* HvacSystem() const { return FHvacSystem; }
    TXJCustomThermalSpace* ThermalSpace() const { return FThermalSpace; }
    TXJCustomBuilding* Building() const { return FBuilding; }
    void SetBuilding(TXJCustomBuilding* v) { FBuilding = v; }

    void SetArea(double v) { FArea = v; }
    double StoredArea() const { return FArea; }
    void ResetValues();
    double Area();
    double PeekArea() const;
    double RoofArea();
    double FloorArea();
    double UGFloorArea();
    double UGWallsArea();
    double PlenumsArea();
    // FloorArea + UGFloorArea.
    double TotalFloorArea();
    double GetDirWallsArea(int Orientation);
    double GetDirWindowsArea(int Orientation);
    double WallsArea();
    double WindowsArea();
    double WindowToWallRatio();
    // Orientation 1 to 4; 0 for another or without wall area.
    double GetDirWindowToWallRatio(int Orientation);
    double AreaToFloorRatio();
    double RoofToFloorRatio();
    double FloorToAreaRatio();
    double AreaToRoofRatio();
    double RoofToAreaRatio();
    double FloorToRoofRatio();
    double ExhaustFlow() const;
    double ExhaustFlowToAreaRatio();
    double GetAreaWaterLoop(TXJWaterLoopType LoopType) const;
    // Lists that learn of a new or removed space forget their totals.
    int Add(std::unique_ptr<TXJCustomBuildingSpace> Item);
    int AddRef(TXJCustomBuildingSpace* Item);
    int Remove(const TXJCustomBuildingSpace* Item);
    void Delete(int Index);
    // The first space of that name, any case; none otherwise.
    TXJCustomBuildingSpace* FindSpaceFromName(const std::string& cName) const;
    void ExecuteSystem();
    // Whether the cooling set-point schedule of some space needs the engine's cooling function.
    bool NeedCoolingFunction() const;
    // Cooking source 0 electricity, 1 natural gas, 2 propane (BTU/h).
    double GetCookingPower(int Source);
    // Process source 1 to 5, by TXJHeatingSource (BTU/h).
    double GetProcessPower(int Source);
    // The kept totals, written back from a run-information file; a source or orientation outside its
    // range is ignored.
    void SetCookingPower(int Source, double Value);
    void SetProcessPower(int Source, double Value);
    void SetDirWallsArea(int Orientation, double Value);
    void SetDirWindowsArea(int Orientation, double Value);
    void SetFloorArea(double Value) { FFloorArea = Value; }
    void SetRoofArea(double Value) { FRoofArea = Value; }
    void SetUGFloorArea(double Value) { FUgFloorArea = Value; }
    void SetUGWallsArea(double Value) { FUgWallsArea = Value; }
    void SetPlenumsArea(double Value) { FPlenumsArea = Value; }
    double TotalProcessPower();
    // The share of the process fuel use the engine reports under natural gas that goes to that fuel.
    double ProcessFuelRatio(int Source);
    TXJCustomBuildingSpace* ItemByXMLID(const std::string& XMLID) const;
    bool ProcessUsesLoop(TXJWaterLoopType LoopType) const;
    void AddThermalSpaces();
    using TXJObjectList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    TXJDirValues FWallsArea = {};
    TXJDirValues FWindowsArea = {};
    double FFloorArea = 0;
    double FRoofArea = 0;
    double FArea = 0;
    double FUgFloorArea = 0;
    double FUgWallsArea = 0;
    double FPlenumsArea = 0;
    std::array<double, 3> FCookingPower = {};
    std::array<double, 6> FProcessPower = {};
    TXJHvacCustomSystem* FHvacSystem = nullptr;
    TXJCustomThermalSpace* FThermalSpace = nullptr;
    TXJCustomBuilding* FBuilding = nullptr;
};
