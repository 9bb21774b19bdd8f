#pragma once
// Thermal spaces and thermal zones of the building description.
#include <cstdint>
#include <memory>
#include <string>

#include "TXJDirValues.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

class TXJCustomBuilding;
class TXJCustomBuildingSpace;
class TXJHvacCustomSystem;
class TXJGeometricSpace;
class TXJCustomThermalZone;
class TXJThermalSpaces;

// A simulated zone of an engine input: a part of a building space's thermal zone, or the whole space.
// The building's list owns the thermal spaces; the lists of a space, a zone and a system refer to them.
class TXJCustomThermalSpace : public TXJObjectOfList {
public:
    TXJCustomThermalSpace();

    TXJCustomBuildingSpace* BuildingSpace() const { return FBuildingSpace; }
    void SetBuildingSpace(TXJCustomBuildingSpace* v) { FBuildingSpace = v; }
    TXJCustomThermalZone* ThermalZone() const { return FThermalZone; }
    void SetThermalZone(TXJCustomThermalZone* v) { FThermalZone = v; }
    TXJCustomBuilding* Building() const { return FBuilding; }
    void SetBuilding(TXJCustomBuilding* v) { FBuilding = v; }
    TXJThermalSpaces* Spaces() const { return FSpaces; }
    void SetSpaces(TXJThermalSpaces* v) { FSpaces = v; }
    TXJHeatingSource ProcessEnergySource() const { return FProcessEnergySource; }
    void SetProcessEnergySource(TXJHeatingSource v) { FProcessEnergySource = v; }
    std::int32_t TypeZ() const { return FTypeZ; }
    void SetTypeZ(std::int32_t v) { FTypeZ = v; }
    TXJOrientation TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJOrientation v) { FTypeOf = v; }
    double VavBoxRatio() const { return FVavBoxRatio; }
    void SetVavBoxRatio(double v) { FVavBoxRatio = v; }
    double AreaVavBoxRatio() const { return FAreaVavBoxRatio; }
    void SetAreaVavBoxRatio(double v) { FAreaVavBoxRatio = v; }
    std::int32_t CaseNo() const { return FCaseNo; }
    void SetCaseNo(std::int32_t v) { FCaseNo = v; }
    void SetRoofDim(double v) { FRoofDim = v; }
    double BaseBoardRating() const { return FBaseBoardRating; }
    void SetBaseBoardRating(double v) { FBaseBoardRating = v; }
    TXJThermalSpaceType TypeOfZone() const { return FTypeOfZone; }
    void SetTypeOfZone(TXJThermalSpaceType v) { FTypeOfZone = v; }
    const std::string& AltName() const { return FAltName; }
    void SetAltName(const std::string& v) { FAltName = v; }
    void SetWallLengthDir(TXJOrientation o, double v) { FWallLengthDir.at(o) = v; }
    void SetOutsideWindowsArea(TXJOrientation o, double v) { FOutsideWindowsArea.at(o) = v; }

    virtual double GetArea() const;
    virtual double GetAreaIP() const;
    void SetArea(double v) { FArea = v; }
    virtual double GetAreaRatio() const;
    virtual double GetExhaustFlow() const;
    virtual double GetfloorMaterialRes() const;
    virtual double GetHeight() const;
    virtual double GetInsideFilmRes() const;
    virtual double GetLengthIP() const;
    virtual double GetMinOutsideAir() const;
    virtual double GetMinOutsideAirArea() const;
    virtual std::string GetName() const;
    virtual double GetOutsideAirFlowRec() const;
    virtual double GetOutsideWindowsArea(TXJOrientation Orientation) const;
    virtual double GetOutsideWallsArea(TXJOrientation Orientation) const;
    virtual double GetPerimeterResistance() const;
    virtual double GetProcessPower() const;
    virtual std::string GetProcessSource() const;
    virtual double GetRoofArea() const;
    virtual double GetRoofDim() const;
    virtual double GetSimulatedPeakLoad(TXJEnergyTransfertMode Mode) const;
    virtual std::string GetTag2() const;
    virtual std::string GetTagLoads() const;
    virtual std::string GetTagSystems() const;
    virtual double GetThrottlingRange() const;
    virtual double GetUnderGroundArea() const;
    virtual double GetWallHeight() const;
    virtual double GetWallLengthDir(TXJOrientation Orientation) const;
    virtual double GetWidthIP() const;
    virtual std::string GetSuf() const;
    virtual TXJGeometricSpace* GetGeometricSpace() const;
    virtual double GetSoilFloorArea() const;
    virtual void ExecuteLoad();
    virtual void ExecuteSystem();
    bool IsPlenum() const;
    // The space has no outside wall.
    virtual bool IsInternal() const;
    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    double FArea = 0;
    double FAreaVavBoxRatio = 0;
    double FBaseBoardRating = 0;
    TXJCustomBuilding* FBuilding = nullptr;
    TXJCustomBuildingSpace* FBuildingSpace = nullptr;
    std::int32_t FCaseNo = -1;
    TXJDirValues FOutsideWindowsArea = {};
    TXJHeatingSource FProcessEnergySource = hsNaturalGas;
    double FRoofDim = 0;
    TXJThermalSpaces* FSpaces = nullptr;
    TXJCustomThermalZone* FThermalZone = nullptr;
    TXJOrientation FTypeOf = oUndefined;
    TXJThermalSpaceType FTypeOfZone = tstUndefined;
    std::int32_t FTypeZ = -1;
    double FVavBoxRatio = 1.0;
    double FWallLength = 0;
    TXJDirValues FWallLengthDir = {};
    std::string FAltName;
};

// Thermal spaces: the building's list owns them (created with the building); the lists of a building space,
// a thermal zone and an HVAC system only refer to them.
class TXJThermalSpaces : public TXJObjectList {
public:
    explicit TXJThermalSpaces(TXJCustomBuilding* cBuilding);
    explicit TXJThermalSpaces(TXJCustomBuildingSpace* cBuildingSpace);
    explicit TXJThermalSpaces(TXJHvacCustomSystem* cHvacSystem);
    explicit TXJThermalSpaces(TXJCustomThermalZone* cThermalZone);

    TXJHvacCustomSystem* HvacSystem() const { return FHvacSystem; }
    TXJCustomBuilding* Building() const { return FBuilding; }
    void SetBuilding(TXJCustomBuilding* v) { FBuilding = v; }
    TXJCustomBuildingSpace* BuildingSpace() const { return FBuildingSpace; }
    TXJCustomThermalZone* ThermalZone() const { return FThermalZone; }

    TXJCustomThermalSpace* Items(int i) const;
    virtual TXJCustomThermalSpace* FindSpaceFromTag(const std::string& Tag) const;
    using TXJObjectList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    TXJHvacCustomSystem* FHvacSystem = nullptr;
    TXJCustomBuilding* FBuilding = nullptr;
    TXJCustomBuildingSpace* FBuildingSpace = nullptr;
    TXJCustomThermalZone* FThermalZone = nullptr;
};

// One zone of the automatic zoning of a building space, numbered by its orientation.
class TXJCustomThermalZone : public TXJObjectOfList {
public:
    TXJCustomThermalZone(TXJCustomBuildingSpace* cBuildingSpace, TXJOrientation cTypeOf);
    ~TXJCustomThermalZone() override;

    TXJThermalSpaces& ThermalSpaces() const { return *FThermalSpaces; }
    TXJOrientation TypeOf() const { return FTypeOf; }
    double Height() const { return FHeight; }
    void SetHeight(double v) { FHeight = v; }
    double WallHeight() const { return FwallHeight; }
    void SetWallHeight(double v) { FwallHeight = v; }
    double Area() const { return Farea; }
    void SetArea(double v) { Farea = v; }
    double roofArea() const { return FroofArea; }
    void SetRoofArea(double v) { FroofArea = v; }
    double FloorArea() const { return GetFloorArea(); }
    void SetFloorArea(double v) { FfloorArea = v; }
    TXJCustomBuildingSpace* BuildingSpace() const { return FBuildingSpace; }

    // The orientation's display name in the current language.
    std::string Name() const;
    // Share of the space's above-ground area; 0 without space or area.
    double AreaRatio() const;
    bool IsUnderGround() const;
    double WallLength() const;
    double GetRst1() const;
    double GetRst2() const;
    double GetVolume() const;
    double GetWallLengthDir(TXJOrientation Orientation) const;
    void SetWallLengthDir(TXJOrientation Orientation, double Value);
    // A new thermal space of the space, numbered Number and listed by the zone; none when none comes.
    TXJCustomThermalSpace* AddThermalSpace(std::int32_t Number);
    // The vertical split of the zone into at most three thermal spaces.
    void CreateThermalSpaces();
    bool GetEnabled() const override;
    std::string GetTag() const override;
    virtual double GetFloorArea() const;
    virtual void ExecuteLoad();
    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    double Farea = 0;
    double FfloorArea = 0;
    TXJOrientation FTypeOf;
    double FHeight = 0;
    double FroofArea = 0;
    double FwallHeight = 0;
    TXJDirValues FwallLengthDir = {};
    TXJCustomBuildingSpace* FBuildingSpace;
    std::unique_ptr<TXJThermalSpaces> FThermalSpaces;
};

// The thermal zones of a building space (owned), at the positions of their orientations.
class TXJThermalZones : public TXJObjectList {
public:
    explicit TXJThermalZones(TXJCustomBuildingSpace* cBuildingSpace);

    TXJCustomBuildingSpace* BuildingSpace() const { return FBuildingSpace; }

    TXJCustomThermalZone* Items(int i) const;
    // The thermal spaces of every enabled zone, in the engine's order.
    void AddSpaces();
    // The constructions of the space's walls that a zone lies behind.
    void ExecuteWalls();

protected:
    TXJCustomBuildingSpace* FBuildingSpace;
};
