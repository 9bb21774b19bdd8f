#pragma once
// The geometry of a simulated building: levels, geometric spaces and surfaces, and the geometry read from an
// engine input.
#include <cstdint>
#include <memory>
#include <string>

#include "TXJDirValues.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

namespace plat {
class TStringList;
}   // namespace plat
class TXJProject;
class TXJCustomBuilding;
class TXJCustomBuildingGeometry;
class TXJGeometricSpaces;
class TXJBuildingSurfaces;
class TXJGeometricLevels;
class TXJInputExpandFile;

// One space of a drawn geometry: a section of a level, or a plenum.
class TXJGeometricSpace : public TXJObjectOfList {
public:
    explicit TXJGeometricSpace(TXJGeometricSpaces* cSpaces);

    TXJCustomBuildingGeometry* Geometry() const { return FGeometry; }
    void SetGeometry(TXJCustomBuildingGeometry* v) { FGeometry = v; }
    std::int32_t LevelNo() const { return FLevelNo; }
    void SetLevelNo(std::int32_t v) { FLevelNo = v; }
    std::int32_t SectionNo() const { return FSectionNo; }
    void SetSectionNo(std::int32_t v) { FSectionNo = v; }
    std::int32_t IdxSpace() const { return FidxSpace; }
    void SetIdxSpace(std::int32_t v) { FidxSpace = v; }
    bool IsPlenum() const { return FIsPlenum; }
    void SetIsPlenum(bool v) { FIsPlenum = v; }
    bool IsUnderGround() const { return FIsUnderGround; }
    void SetIsUnderGround(bool v) { FIsUnderGround = v; }
    double Area() const { return Farea; }
    void SetArea(double v) { Farea = v; }
    const std::string& AltName() const { return FAltName; }
    void SetAltName(const std::string& v) { FAltName = v; }
    const std::string& Name() const { return FName; }
    void SetName(const std::string& v) { FName = v; }
    double Height() const { return FHeight; }
    void SetHeight(double v) { FHeight = v; }

    std::string GetSuffix() const;
    std::string GetAltName() const;
    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    TXJCustomBuildingGeometry* FGeometry = nullptr;
    std::int32_t FLevelNo = 0;
    std::int32_t FSectionNo = 0;
    std::int32_t FidxSpace = 1;
    bool FIsPlenum = false;
    bool FIsUnderGround = false;
    double Farea = 0;
    TXJGeometricSpaces* FSpaces;
    TXJCustomBuilding* FBuilding = nullptr;
    double FWallHeight = 0;
    TXJThermalSpaceType FTypeOfZone = tstUndefined;
    TXJOrientation FOrientation = oUndefined;
    std::int32_t FTypeZ = -1;
    std::string FAltName;
    double FMultiplier = 1.0;
    double FHeight = 0;
    std::string FName;
    double FAzimuth = 0;
    bool FIsConvex = false;
};

// The geometric spaces of all levels of a geometry (owned).
class TXJGeometricSpaces : public TXJObjectList {
public:
    explicit TXJGeometricSpaces(TXJCustomBuildingGeometry* cGeometry);

    TXJCustomBuildingGeometry* Geometry() const { return FGeometry; }
    double Volume() const { return FVolume; }
    double Area() const { return Farea; }

    TXJGeometricSpace* Items(int i) const;
    using TXJObjectList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    TXJCustomBuildingGeometry* FGeometry;
    double FVolume = 0;
    double Farea = 0;
};

// One surface of a geometric space: wall, roof, floor, window or door.
class TXJCustomBuildingSurface : public TXJObjectOfList {
public:
    explicit TXJCustomBuildingSurface(TXJBuildingSurfaces* cSurfaces);

    TXJSpaceSurfaceType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJSpaceSurfaceType v) { FTypeOf = v; }
    TXJEnveloppeSurfaceType TypeOfSurface() const { return FTypeOfSurface; }
    void SetTypeOfSurface(TXJEnveloppeSurfaceType v) { FTypeOfSurface = v; }
    const std::string& ConstructionName() const { return FConstructionName; }
    void SetConstructionName(const std::string& v) { FConstructionName = v; }
    TXJCustomBuildingSurface* OutsideBoundaryObject() const { return FOutsideBoundaryObject; }
    void SetOutsideBoundaryObject(TXJCustomBuildingSurface* v) { FOutsideBoundaryObject = v; }

    virtual std::string GetConstructionName() const;
    virtual bool GetIsHorizontal() const;
    virtual bool GetIsVertical() const;
    virtual void ExecuteOutsideBoundary();
    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    TXJBuildingSurfaces* FSurfaces;
    TXJSpaceSurfaceType FTypeOf = sstUndefined;
    std::string FConstructionName;
    TXJEnveloppeSurfaceType FTypeOfSurface = estUndefined;
    std::int32_t FOutsideBoundaryIndex = 0;
    TXJCustomBuildingSurface* FOutsideBoundaryObject = nullptr;
};

// Building surfaces: those of a space or a host surface (owned), or every surface of a geometry (referred to).
class TXJBuildingSurfaces : public TXJObjectList {
public:
    TXJBuildingSurfaces(TXJCustomBuildingGeometry* cGeometry, bool cOwnsObjects = true);

    TXJGeometricSpace* GeometricSpace() const { return FGeometricSpace; }
    void SetGeometricSpace(TXJGeometricSpace* v) { FGeometricSpace = v; }
    TXJCustomBuildingGeometry* Geometry() const { return FGeometry; }
    TXJCustomBuildingSurface* BuildingSurface() const { return FBuildingSurface; }
    void SetBuildingSurface(TXJCustomBuildingSurface* v) { FBuildingSurface = v; }

    TXJCustomBuildingSurface* Items(int i) const;
    void ExecuteOutsideBoundary();
    using TXJObjectList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    TXJGeometricSpace* FGeometricSpace = nullptr;
    TXJCustomBuildingGeometry* FGeometry;
    TXJCustomBuildingSurface* FBuildingSurface = nullptr;
};

// The level outlines of a geometry.
class TXJGeometricLevels : public TXJObjectListList {
public:
    TXJGeometricLevels(TXJCustomBuildingGeometry* cGeometry, const std::string& cSuffix);

    TXJCustomBuildingGeometry* Geometry() const { return FGeometry; }
    const std::string& Suffix() const { return FSuffix; }

    using TXJObjectListList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    TXJCustomBuildingGeometry* FGeometry;
    std::string FSuffix;
};

// The geometry of one simulated building: its footprint, levels, geometric spaces and surfaces. The project
// creates it by footprint type and sets TypeOf and Project; the building sets Building.
class TXJCustomBuildingGeometry : public TXJObject {
public:
    TXJCustomBuildingGeometry();
    ~TXJCustomBuildingGeometry() override;

    TXJBuildingGeometryType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJBuildingGeometryType v) { FTypeOf = v; }
    TXJProject* Project() const { return FProject; }
    void SetProject(TXJProject* v) { FProject = v; }
    TXJCustomBuilding* Building() const { return FBuilding; }
    void SetBuilding(TXJCustomBuilding* v) { FBuilding = v; }
    bool IsNonGeometric() const { return FIsNonGeometric; }
    void SetIsNonGeometric(bool v) { FIsNonGeometric = v; }
    TXJGeometricSpaces& GeometricSpaces() const { return *FGeometricSpaces; }
    TXJBuildingSurfaces& Surfaces() const { return *Fsurfaces; }
    TXJGeometricLevels& Levels() const { return *FLevels; }
    TXJGeometricLevels& Levels2() const { return *FLevels2; }
    std::int32_t NbOfFloors() const { return FNbOfFloors; }
    void SetNbOfFloors(std::int32_t v) { FNbOfFloors = v; }
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& v) { FFileName = v; }
    TXJCalculationType TypeOfCalc() const { return FTypeOfCalc; }
    void SetTypeOfCalc(TXJCalculationType v) { FTypeOfCalc = v; }
    bool GoPelkor() const { return FGoPelkor; }
    void SetGoPelkor(bool v) { FGoPelkor = v; }
    double WallsHeight() const { return FWallsHeight; }
    void SetWallsHeight(double v) { FWallsHeight = v; }
    double PlenumHeight() const { return FPlenumHeight; }
    void SetPlenumHeight(double v) { FPlenumHeight = v; }

    bool GetIsDefined() const;
    double GetWindowToWallRatio(int Entry) const;
    void SetWindowToWallRatio(int Entry, double Value);
    virtual double GetTotals(int Index) const;
    virtual void ClearAll();
    virtual void LoadVar(const plat::TStringList& sl);
    virtual void ExecuteGeom();
    virtual void ExecuteSum0();
    virtual void ExecuteSum();
    virtual void ExecuteInput();
    virtual double GetArea() const;
    virtual double GetFloorsArea() const;
    virtual double GetVolume() const;
    virtual double GetLength1() const;
    virtual double GetWidth1() const;
    virtual double GetUnderGroundArea() const;
    virtual bool GetOKLoad() const;
    virtual void Load();
    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    TXJBuildingGeometryType FTypeOf = bgtUndefined;
    TXJProject* FProject = nullptr;
    double FLength1 = 0;
    double FWidth1 = 0;
    std::int32_t FNbOfFloors = 1;
    TXJCustomBuilding* FBuilding = nullptr;
    TXJDirValues FWindowToWallRatio = {};
    double FWallsHeight = 0;
    double FPlenumHeight = 0;
    double FWidth2 = 0;
    double FOffSet1 = 0;
    double FOffSet2 = 0;
    double FOffSet3 = 0;
    double FEnd1 = 0;
    double FEnd2 = 0;
    double FLength2 = 0;
    TXJBuildingZoneLayoutType FZoneLayout = bzlUndefined;
    std::string FFileName;
    bool FIsNonGeometric = false;
    double FUnderGroundHeight = 0;
    std::unique_ptr<TXJGeometricSpaces> FGeometricSpaces;
    std::unique_ptr<TXJBuildingSurfaces> Fsurfaces;
    bool FImportMaterials = false;
    std::int32_t FDrawLevel = -1;
    double FVerticesRotationXY = 0;
    bool FDimensionsIP = false;
    double FMinDepth = 0;
    std::int32_t FMode22 = -1;
    std::unique_ptr<TXJGeometricLevels> FLevels;
    std::unique_ptr<TXJGeometricLevels> FLevels2;
    TXJCalculationType FTypeOfCalc = ctUndefined;
    bool FHaveBottomPlenum = false;
    double FAzimuth = 0;
    bool FWorldCoordinates = false;
    bool FOKLoad = false;
    bool FGoPelkor = false;
};

// A geometry read from an engine input: the engine adapter gives it the block file of the input.
class TXJFileBuildingGeometry : public TXJCustomBuildingGeometry {
public:
    TXJFileBuildingGeometry();
    ~TXJFileBuildingGeometry() override;

    void SetExp(std::unique_ptr<TXJInputExpandFile> cExp);
    TXJInputExpandFile* GetExp() const { return Exp.get(); }
    void ExecuteGeom() override;
    void ExecuteSum0() override;
    void ExecuteSum() override;
    double GetArea() const override;
    double GetFloorsArea() const override;
    double GetVolume() const override;
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetUnderGroundArea() const override;
    bool GetOKLoad() const override;
    void Load() override;
    virtual void Load(const plat::TStringList& sl);

protected:
    std::unique_ptr<TXJInputExpandFile> Exp;
};
