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
// Units are inch-pound; a drawn space's values are read from its geometric space and converted from metres.
class TXJCustomThermalSpace : public TXJObjectOfList {
public:
    TXJCustomThermalSpace();
    ~TXJCustomThermalSpace() override;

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
    double RoofDim() const { return GetRoofDim(); }
    void SetRoofDim(double v) { FRoofDim = v; }
    // The stored rating, capped at 99999999.0 (the engine field's width).
    double BaseBoardRating() const;
    void SetBaseBoardRating(double v) { FBaseBoardRating = v; }
    // The explicit type, else the one the zone split's code gives.
    TXJThermalSpaceType TypeOfZone() const;
    void SetTypeOfZone(TXJThermalSpaceType v) { FTypeOfZone = v; }
    // The alternative name when set, else the name.
    std::string AltName() const;
    void SetAltName(const std::string& v) { FAltName = v; }
    // A new length forgets the kept total wall length.
    void SetWallLengthDir(TXJOrientation o, double v);
    void SetOutsideWindowsArea(TXJOrientation o, double v) { FOutsideWindowsArea.at(o) = v; }
    double Area() const { return GetArea(); }
    void SetArea(double v) { FArea = v; }
    // The total wall length, kept once it is not 0.
    double WallLength() const;
    void SetWallLength(double v) { FWallLength = v; }
    // The same total without keeping it (dumps).
    double PeekWallLength() const;
    TXJGeometricSpace* GeometricSpace() const { return GetGeometricSpace(); }

    // Position in the building space's list, and in the building's list; -1 outside them.
    int Idex() const;
    int GlobalIdex() const;
    // The building space has a drawn geometry (false without building space).
    bool IsNonGeometric() const;
    bool IsUnderGround() const;
    bool IsPlenum() const;
    double Volume() const { return GetArea() * GetHeight(); }
    double WallHeight() const { return GetWallHeight(); }
    double Height() const { return GetHeight(); }
    bool HaveRoof() const;
    bool HaveSoilFloor() const;
    bool HaveUnderGround() const;
    bool HaveNoWalls() const { return WallLength() == 0; }
    bool HaveInfiltration() const { return !HaveNoWalls(); }
    bool HaveWindows() const;
    bool HaveExhaustFlow() const { return GetExhaustFlow() > 0; }
    bool GetHaveOutsideWalls(TXJOrientation Orientation) const { return GetOutsideWallsArea(Orientation) > 0; }
    // Windows over walls of the orientation; 0 without walls.
    double GetWindowToWallRatio(TXJOrientation Orientation) const;
    // 1 / PerimeterResistance held within 0.0001 and 20.
    double FloorConductance() const;
    // Air changes per hour through the walls; 0 without walls or volume, and below 0.001.
    double Infiltration() const;
    double OutsideAirFlow() const;
    // The engine's meter of the process source: fuels, or electricity; "x" for another source.
    std::string GetSourceFuelMeter() const;
    std::string GetSourceElecMeter() const;
    // The share of this space in its list's total peak load; the total (0) when it is 0 or without list.
    double GetSimulatedLoadRatio(TXJEnergyTransfertMode Mode) const;

    virtual double GetArea() const;
    virtual double GetAreaIP() const;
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
    // The space has no outside wall.
    virtual bool IsInternal() const;
    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    // The geometric space that makes this thermal space links the two, and unlinks them when it goes.
    friend class TXJGeometricSpace;
    void SetGeometricSpace(TXJGeometricSpace* v) { FGeometricSpace = v; }

    // Values come from a geometric space: the building space has a drawn geometry and one stands here.
    TXJGeometricSpace* DrawnSpace() const;
    // "-" + building-space number + "-" + orientation keyword + suffix: the tag of a zone-split space.
    std::string ZoneSuffix(bool Dash) const;
    // The tag prefixes of the calculation's engine.
    std::string CalculationTagSpace() const;
    std::string CalculationTagZone() const;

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
    // A cache the getters fill.
    mutable double FWallLength = 0;
    TXJDirValues FWallLengthDir = {};
    std::string FAltName;
    // The geometric space this thermal space stands for, when one made it; else the position in the
    // building's list decides. Not owned; each side forgets the other when it is freed.
    TXJGeometricSpace* FGeometricSpace = nullptr;
};

// Thermal spaces: the building's list owns them (created with the building); the lists of a building space,
// a thermal zone and an HVAC system only refer to them.
class TXJThermalSpaces : public TXJTypedList<TXJCustomThermalSpace> {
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

    // The load fields, then the system fields, of every item in order, enabled or not.
    void ExecuteLoad();
    void ExecuteSystem();
    // The first item whose load tag, or else system tag, is exactly Tag; none otherwise.
    virtual TXJCustomThermalSpace* FindSpaceFromTag(const std::string& Tag) const;
    // The first item whose alternative name is exactly cAltNAme; none otherwise.
    TXJCustomThermalSpace* FindSpaceFromAltNAme(const std::string& cAltNAme) const;
    double GetTotalSimulatedPeakLoad(TXJEnergyTransfertMode Mode) const;
    // The load tags for an engine list of zones: blank-separated, a new line and 14 blanks before every
    // fourth item after the first, a blank at both ends.
    std::string ListTags() const;
    // Every item's baseboard rating: OverrideValue when it is 0 or more, else the item's heating peak.
    void SetBaseBoardHeating(double OverrideValue);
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
class TXJThermalZones : public TXJTypedList<TXJCustomThermalZone> {
public:
    explicit TXJThermalZones(TXJCustomBuildingSpace* cBuildingSpace);

    TXJCustomBuildingSpace* BuildingSpace() const { return FBuildingSpace; }

    // The thermal spaces of every enabled zone, in the engine's order.
    void AddSpaces();
    // The constructions of the space's walls that a zone lies behind.
    void ExecuteWalls();

protected:
    TXJCustomBuildingSpace* FBuildingSpace;
};
