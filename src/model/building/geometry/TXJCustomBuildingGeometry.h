#pragma once
// The geometry of a simulated building: levels, geometric spaces and surfaces, and the geometry read from an
// engine input.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Plat.Chart.h"
#include "Plat.Color.h"
#include "Plat.StringList.h"
#include "TXJDirValues.h"
#include "TXJGeometricVertices.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.Geometry.h"
#include "XJ.basics.h"

class TXJProject;
class TXJCustomBuilding;
class TXJCustomBuildingGeometry;
class TXJGeometricSpaces;
class TXJBuildingSurfaces;
class TXJGeometricLevels;
class TXJInputExpandFile;
class TXJCustomBuildingSurface;
class TXJFenestrationSurface;
class TXJCustomThermalSpace;
class TXJCustomBuildingSpace;

// A row of footprint coefficients: x from c0..c5 times X0..X5, y from c6..c11 times Y0..Y5.
using TXJCoefRow = std::array<std::int32_t, 12>;

// One entry per level of a geometry's floor table: heights of the plenum floor and of the zones' floor, and
// of the plenum and the zones.
struct rFloorDimValues {
    double PlenumLevel = 0;
    double Level = 0;
    double PlenumHeight = 0;
    double Height = 0;
};

// The section argument of a surface look-up: a section number, or one of three selectors. A type of its own,
// so that a call with the section and the surface number swapped does not compile.
class TXJSectionNo {
public:
    explicit constexpr TXJSectionNo(std::int32_t cNo) : FNo(cNo) {}
    static constexpr TXJSectionNo Any() { return TXJSectionNo(-1); }
    static constexpr TXJSectionNo AboveZero() { return TXJSectionNo(-2); }
    static constexpr TXJSectionNo OnlyZero() { return TXJSectionNo(-3); }

    std::int32_t No() const { return FNo; }
    bool Matches(std::int32_t section) const
    {
        switch (FNo) {
        case -1: return true;
        case -2: return section > 0;
        case -3: return section == 0;
        default: return section == FNo;
        }
    }

private:
    std::int32_t FNo;
};

// One space of a drawn geometry: a section of a level, or a plenum.
class TXJGeometricSpace : public TXJObjectOfList {
public:
    explicit TXJGeometricSpace(TXJGeometricSpaces* cSpaces);
    ~TXJGeometricSpace() override;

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
    // The field while the geometry is defined or without a thermal space; else the thermal space's area.
    double Area() const { return GetArea(); }
    double GetArea() const;
    void SetArea(double v) { Farea = v; }
    const std::string& AltName() const { return FAltName; }
    void SetAltName(const std::string& v) { FAltName = v; }
    const std::string& Name() const { return FName; }
    void SetName(const std::string& v) { FName = v; }
    double Height() const { return FHeight; }
    void SetHeight(double v) { FHeight = v; }
    TXJThermalSpaceType TypeOfZone() const { return FTypeOfZone; }
    void SetTypeOfZone(TXJThermalSpaceType v) { FTypeOfZone = v; }
    TXJOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TXJOrientation v) { FOrientation = v; }
    TXJOrientation OrientationNESW() const { return FOrientationNESW; }
    double WallHeight() const { return FWallHeight; }
    void SetWallHeight(double v) { FWallHeight = v; }
    std::int32_t TypeZ() const { return FTypeZ; }
    void SetTypeZ(std::int32_t v) { FTypeZ = v; }
    double Multiplier() const { return FMultiplier; }
    void SetMultiplier(double v) { FMultiplier = v; }
    double Azimuth() const { return FAzimuth; }
    void SetAzimuth(double v) { FAzimuth = v; }
    std::int32_t VertexNo() const { return FVertexNo; }
    double UnderGroundWallArea() const { return FUnderGroundWallArea; }
    double OutsideWallsArea(int o) const { return FOutsideWallsArea.at(static_cast<std::size_t>(o)); }
    void SetOutsideWallsArea(int o, double v) { FOutsideWallsArea.at(static_cast<std::size_t>(o)) = v; }
    double OutsideWindowsArea(int o) const { return FOutsideWindowsArea.at(static_cast<std::size_t>(o)); }
    void SetOutsideWindowsArea(int o, double v) { FOutsideWindowsArea.at(static_cast<std::size_t>(o)) = v; }
    double WallLengthDir(int o) const { return FWallLengthDir.at(static_cast<std::size_t>(o)); }
    void SetWallLengthDir(int o, double v) { FWallLengthDir.at(static_cast<std::size_t>(o)) = v; }
    // Windows area over walls area of that orientation; 0 without walls.
    double WindowToWallRatio(int o) const;
    double AreaIP() const { return GetArea() * SquareFeetPerM2; }
    double Volume() const { return GetArea() * FHeight; }
    bool HaveRoof() const;
    bool HaveSoilFloor() const;
    double RoofArea() const { return HaveRoof() ? GetArea() : 0; }
    double SoilFloorArea() const { return HaveSoilFloor() ? GetArea() : 0; }
    double UnderGroundArea() const { return FIsUnderGround ? GetArea() : 0; }
    bool HaveRoofOrCeiling() const;
    bool HaveSoilFloorOrFloor() const;
    bool HaveWalls() const { return GetNbOfWalls() > 0; }
    // No exterior or underground wall, and an interior one.
    bool IsInternal() const;
    double Length() const;
    double Width() const;
    // Bearing of the floor polygon's first edge; 0 without one.
    double Direction() const;
    // The surfaces' height; else that of the first perimeter wall; else of the first wall.
    double SpaceHeight() const;
    int DrawPolygonNo() const;
    // Height becomes SpaceHeight while it is 0.
    void SetHeight();
    bool IsConvex() const { return FIsConvex; }
    void SetIsConvex(bool v) { FIsConvex = v; }
    // Level * 1000 + section.
    int SortNumber() const { return FLevelNo * 1000 + FSectionNo; }
    TXJGeometricSpaces* Spaces() const { return FSpaces; }

    // Per floor-polygon edge: below 0 exterior (-1 to -4 north to west), 0 exterior without window, above 0
    // shared with another space of the level (10 x its section + its wall).
    std::vector<int> Boundary;
    TXJCustomBuilding* Building() const;
    TXJBuildingSurfaces& Surfaces() const { return *FSurfaces; }
    TXJGeometricVertices& Vertices() const { return *FVertices; }
    TXJGeometricLevel* Level() const { return FLevel; }
    void SetLevel(TXJGeometricLevel* v) { FLevel = v; }

    std::string GetSuffix() const;
    std::string GetAltName() const;
    // Without a drawn plan, the load tag of the thermal space (or the name); otherwise the calculation's space
    // prefix and the suffix ("ZC" without a building).
    std::string GetTag() const override;
    // The thermal space made for this space; else the building's one at this space's index in its list,
    // when there is one.
    TXJCustomThermalSpace* ThermalSpace() const;
    // The thermal space is being freed: the link to it goes.
    void ForgetThermalSpace(const TXJCustomThermalSpace* ts);
    TXJCustomBuildingSpace* BuildingSpace() const;
    bool IsNonGeometric() const;
    // Origin z of the first floor or soil floor plus its first vertex's z; 0 without one.
    double GetFloorLevel() const;
    // The floor table's plenum height for a plenum space, its zones' height otherwise; 0 off the table.
    double GetFloorHeight() const;
    // Exterior, underground and interior walls.
    int GetNbOfWalls() const;
    double FloorLevel() const { return GetFloorLevel(); }
    double FloorHeight() const { return GetFloorHeight(); }
    int NbOfWalls() const { return GetNbOfWalls(); }

    // A building or fenestration surface of this space, appended to its surfaces and to the geometry's, and
    // numbered among those of its type here; none for sstUndefined.
    TXJCustomBuildingSurface* NewSurface(TXJSpaceSurfaceType cTypeOf, TXJEnveloppeSurfaceType cTypeOfS);
    TXJCustomBuildingSurface* NewBuildingSurface(TXJEnveloppeSurfaceType cTypeOfS);
    // Numbered among all walls of the space.
    TXJCustomBuildingSurface* NewWall(TXJEnveloppeSurfaceType cTypeOfWall);
    // The first cNbWalls points at height cHeight: in their order for a roof or ceiling, last first for the
    // others. Fewer points than cNbWalls give as many vertices as there are points.
    TXJCustomBuildingSurface* NewFloorOrCeiling(TXJEnveloppeSurfaceType TypeOf, double cHeight, int cNbWalls,
                                                const aTXJxyzValues& cPoints);
    // One wall per edge of the floor polygon, interior, underground or exterior by its boundary code; the
    // exterior walls of occupied spaces above ground get a window from the geometry's ratios.
    void AddWallsAndWindows();
    // Area, height, zone type, orientation and sums by orientation, from zero; the surfaces' local frames.
    void ExecuteSum();
    // Hands the space's areas (ft²), heights (ft) and envelope to building space number no of the building;
    // nothing for a dummy space or a number beyond the list.
    void SetBuildingSpace(int no);
    // Hands the wall lengths (ft), window areas, area (ft²), zone type and orientation to the thermal space.
    void SetThermalSpace(TXJCustomThermalSpace* ts);
    // The building space at this space's position gets the values and a new thermal space that gets its own;
    // the two are linked.
    void AddThermalSpace();
    // The EnergyPlus zone, its underground wall layer and its surfaces.
    void Execute() override;
    // The layer of the first underground wall, unless materials are imported.
    void ExecuteMat();
    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;

    // ---- Plan drawing
    // Empties the chart and shows this space alone, its mark the alternative name or the section number.
    void Draw(plat::IChart* cGraf, bool cDrawAltName);
    // Restores the space highlighted before, then highlights this one in cColor (clUnset: the geometry's
    // clicked colour); with cUnDraw only the restoring.
    void Draw(plat::TColor cColor, bool cUnDraw);
    // Area and edge lengths on the geometry's plan series of this space.
    void DrawInfo();
    // Area under the mark of shape cShapeNo of series cSeries (-1: the first series), edge lengths at their
    // middles.
    void DrawInfo(plat::IChart* cGraf, int cSeries, int cShapeNo);

protected:
    // The floor polygon chained from the surfaces' edges when it was given none.
    void RebuildFloorPolygon();
    // Each soil floor's (or roof's) exposed perimeter from the exterior walls standing on its edges.
    void ExternalPerimeterFromWalls(TXJEnveloppeSurfaceType cTypeOf);
    void ExecuteSum22(double z0);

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
    TXJDirValues FOutsideWallsArea = {};
    TXJDirValues FOutsideWindowsArea = {};
    TXJDirValues FWallLengthDir = {};
    double FUnderGroundWallArea = 0;
    std::int32_t FVertexNo = 1;
    TXJOrientation FOrientationNESW = oUndefined;
    std::unique_ptr<TXJBuildingSurfaces> FSurfaces;
    std::unique_ptr<TXJGeometricVertices> FVertices;
    TXJGeometricLevel* FLevel = nullptr;
    // Not owned: the building's list owns it; each side forgets the other when freed.
    TXJCustomThermalSpace* FLinkedThermalSpace = nullptr;
    // Where this space stood in its list when last looked for (checked before use).
    mutable int FPlaceHint = -1;
};

// The geometric spaces of all levels of a geometry (owned).
class TXJGeometricSpaces : public TXJObjectList {
public:
    explicit TXJGeometricSpaces(TXJCustomBuildingGeometry* cGeometry);

    TXJCustomBuildingGeometry* Geometry() const { return FGeometry; }
    double Volume() const { return FVolume; }
    double Area() const { return Farea; }
    double Length() const { return Delta.x; }
    double Width() const { return Delta.y; }
    double Height() const { return Delta.z; }

    rTXJxyzValues VminAbs;
    rTXJxyzValues VmaxAbs;
    rTXJxyzValues Delta;

    TXJGeometricSpace* Items(int i) const;
    // Each space summed in order; area, volume and the floor polygons' extent.
    void ExecuteSum();
    // The same for a list whose spaces before First were summed and have not changed since: only the later
    // ones are summed, the totals cover them all.
    void ExecuteSumFrom(int First);
    // The first space whose Name (AltName) equals the text, case ignored; none otherwise.
    TXJGeometricSpace* FindSpaceFromName(const std::string& cName) const;
    TXJGeometricSpace* FindSpaceFromAltNAme(const std::string& cAltName) const;
    // The first space of level |cLevelNo| with that section; none otherwise.
    TXJGeometricSpace* FindSpaceFromNos(int cLevelNo, int cSectionNo) const;
    // By drawn polygon: occupied polygons from section 1, plenum polygons after the occupied sections when the
    // level has several plenum sections.
    TXJGeometricSpace* FindSpaceFromNos(int cLevelNo, bool cPlenum, int cPolygonNo) const;
    // The first space of the level whose floor polygon holds the plan point.
    TXJGeometricSpace* FindSpaceFromXY(int cLevelNo, double PosX, double PosY) const;
    TXJGeometricSpace* FindSpaceFromXY(int cLevelNo, const rTXJxyzValues& Pt) const;
    using TXJObjectList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    TXJCustomBuildingGeometry* FGeometry;
    double FVolume = 0;
    double Farea = 0;
};

// One surface of a geometric space: wall, roof, floor, ceiling or soil floor; windows and doors are
// TXJFenestrationSurface. The surface owns its polygon; its window list refers to windows its space owns.
class TXJCustomBuildingSurface : public TXJObjectOfList {
public:
    explicit TXJCustomBuildingSurface(TXJBuildingSurfaces* cSurfaces = nullptr);
    ~TXJCustomBuildingSurface() override;

    TXJSpaceSurfaceType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJSpaceSurfaceType v) { FTypeOf = v; }
    TXJEnveloppeSurfaceType TypeOfSurface() const { return FTypeOfSurface; }
    void SetTypeOfSurface(TXJEnveloppeSurfaceType v) { FTypeOfSurface = v; }
    const std::string& ConstructionName() const { return FConstructionName; }
    void SetConstructionName(const std::string& v) { FConstructionName = v; }
    TXJCustomBuildingSurface* OutsideBoundaryObject() const { return FOutsideBoundaryObject; }
    void SetOutsideBoundaryObject(TXJCustomBuildingSurface* v) { FOutsideBoundaryObject = v; }
    std::int32_t OutsideBoundaryIndex() const { return FOutsideBoundaryIndex; }
    void SetOutsideBoundaryIndex(std::int32_t v) { FOutsideBoundaryIndex = v; }
    bool IsAdiabatic() const { return FIsAdiabatic; }
    void SetIsAdiabatic(bool v) { FIsAdiabatic = v; }
    // The field, or Name when empty.
    std::string AltName() const;
    void SetAltName(const std::string& v) { FAltName = v; }
    // The field, or the boundary surface's AltName when empty.
    std::string OutsideBoundaryObjectAltName() const;
    void SetOutsideBoundaryObjectAltName(const std::string& v) { FOutsideBoundaryObjectAltName = v; }
    // Adiabatic, else the explicit condition, else the type's default.
    TXJBoundaryConditionType OutsideBoundaryCondition() const;
    void SetOutsideBoundaryCondition(TXJBoundaryConditionType v) { FOutsideBoundaryCondition = v; }
    const std::string& NextToSpaceName() const { return FNextToSpaceName; }
    void SetNextToSpaceName(const std::string& v) { FNextToSpaceName = v; }
    TXJGeometricSpace* NextToSpace() const { return FNextToSpace; }
    void SetNextToSpace(TXJGeometricSpace* v) { FNextToSpace = v; }
    TXJGeometricSpace* GeometricSpace() const { return FGeometricSpace; }
    void SetGeometricSpace(TXJGeometricSpace* v);

    TXJCustomThermalSpace* ThermalSpace() const;
    TXJCustomBuildingSpace* BuildingSpace() const;
    TXJCustomBuildingGeometry* Geometry() const;
    TXJCustomBuilding* Building() const;
    TXJGeometricVertices& Vertices() const { return *FVertices; }
    TXJBuildingSurfaces& Windows() const { return *FWindows; }
    std::string Name() const { return GetTag(); }
    TXJOrientation Direction() const { return FDirection; }
    // A diagonal direction brought to the cardinal neighbour with the larger share (ties north or south).
    TXJOrientation DirectionNESW() const;
    double ViewFactor() const;
    double Area() const { return FVertices->Area(); }
    double Length() const { return FLength; }
    double Height() const { return FHeight; }
    double Width() const { return FWidth; }
    double Tilt() const { return FTilt; }
    double Azimuth() const { return FAzimuth; }
    double Azimuth360() const { return FAzimuth360; }
    double AzimuthRad() const { return FAzimuthRad; }
    bool AzimuthIs45() const { return IsMultipleOf45(FAzimuth); }
    std::int32_t VertexNo() const { return FVertexNo; }
    void SetVertexNo(std::int32_t v) { FVertexNo = v; }
    std::int32_t VertexNoOrigin() const { return FVertexNoOrigin; }
    double ExternalPerimeter() const { return FExternalPerimeter; }
    void SetExternalPerimeter(double v) { FExternalPerimeter = v; }
    bool IsSlopingRoof() const { return FIsSlopingRoof; }
    const TXJDirValues& RatioDir() const { return FRatioDir; }
    // Codes 1 to 4 one orientation, 5 to 8 two adjacent ones, 9 all four.
    double LengthDir(int code) const;
    // 0 except for a soil floor.
    double FloorArea() const;
    std::string LengthFmt() const;

    bool IsWall() const;
    bool IsPerimeterWall() const;
    bool IsTop() const;
    bool IsBottom() const;
    bool IsHorizontal() const { return GetIsHorizontal(); }
    bool IsVertical() const { return GetIsVertical(); }
    bool IsWindow() const;
    bool IsOutdoors() const;
    bool IsIndoors() const;
    bool IsRoof() const;

    rTXJxyzValues Ratio;   // unit plan vector of the reference edge (vertical surfaces)
    rTXJxyzValues Delta;   // the reference edge (vertical surfaces) or the polygon's extent

    // The four corners of a wall on edge VertexNo (from 1) of the space's floor polygon: top and bottom of
    // its start, bottom and top of its end.
    void AddVertices(int VertexNo, double hei);
    // A floor, soil floor, ceiling or roof from the space's floor polygon.
    void AddVertices();
    // The corners of window wd on this host.
    void AddVertices(TXJFenestrationSurface* wd, const rTXJxyzValues& Orig, double wid, double hei);
    // A rectangle from an origin, tilted about x.
    void AddVertices(const rTXJxyzValues& Orig, double wid, double hei, double tlt);
    void ModifVertices(const rTXJxyzValues& Orig, double azm, double tlt);
    void ExecuteSum();
    // A window of that type hosted here; none when the surface has no space to own it.
    TXJFenestrationSurface* NewWindow(TXJEnveloppeSurfaceType cTypeOf);
    // A window of that area centred on this host; none when it cannot fit (see the definition).
    TXJFenestrationSurface* NewWindow(double WindowArea);
    // Unfolds a sloping top surface in its local frame.
    void ExecuteRoof();
    void FindOutsideBoundary();

    // The space's tag, "-", the type's two letters, "-" (not for DOE-2.1E), the number; ".0" when adiabatic.
    std::string GetTag() const override;
    // The name given, else one made of the building's construction prefix, the type and its qualifiers.
    virtual std::string GetConstructionName() const;
    virtual std::string GetOutsideBoundaryName() const;
    virtual bool GetSunExposure() const;
    virtual bool GetWindExposure() const;
    virtual bool GetIsHorizontal() const;
    virtual bool GetIsVertical() const;
    // The surface on the other side, looked for once every surface exists.
    virtual void ExecuteOutsideBoundary();
    // The DOE-2 envelope fields of this surface and its section.
    void ExecuteEnvelop();
    // The layer fields of an indoor surface or a soil floor (EnergyPlus).
    void ExecuteLayers();
    // The EnergyPlus fields of this surface.
    virtual void ExecuteLoad();
    std::int32_t GetRefNo() const override;
    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    // The keys of the dump between the header and the polygon.
    virtual void VlistValues(TXJvarList& sl);

    TXJBuildingSurfaces* FSurfaces;
    TXJSpaceSurfaceType FTypeOf = sstUndefined;
    std::string FConstructionName;
    TXJEnveloppeSurfaceType FTypeOfSurface = estUndefined;
    std::int32_t FOutsideBoundaryIndex = 0;
    TXJCustomBuildingSurface* FOutsideBoundaryObject = nullptr;
    bool FIsAdiabatic = false;
    std::string FAltName;
    std::string FOutsideBoundaryObjectAltName;
    TXJGeometricSpace* FGeometricSpace = nullptr;
    TXJBoundaryConditionType FOutsideBoundaryCondition = bctUndefined;
    double FLength = 0;
    double FHeight = 0;
    TXJOrientation FDirection = oUndefined;
    TXJDirValues FRatioDir = {};
    TXJDirValues FLengthDir = {};
    double FAzimuth = 0;
    std::unique_ptr<TXJGeometricVertices> FVertices;
    std::int32_t FVertexNo = 0;
    double FAzimuth360 = 0;
    double FWidth = 0;
    std::int32_t FVertexNoOrigin = 0;
    double FTilt = 0;
    double FAzimuthRad = 0;
    std::unique_ptr<TXJBuildingSurfaces> FWindows;
    TXJGeometricSpace* FNextToSpace = nullptr;
    std::string FNextToSpaceName;
    double FExternalPerimeter = 0;
    bool FIsSlopingRoof = false;
};

// A window, door or glass door hosted by a wall or a roof (the host is not owned).
class TXJFenestrationSurface : public TXJCustomBuildingSurface {
public:
    explicit TXJFenestrationSurface(TXJBuildingSurfaces* cSurfaces = nullptr);

    TXJCustomBuildingSurface* Wall() const { return FWall; }
    void SetWall(TXJCustomBuildingSurface* v) { FWall = v; }

    // The window's own local frame, laid in its host's plane.
    void ExecuteSum22();

    // Position in the host's window list, from 1.
    std::int32_t GetRefNo() const override;
    // The host's tag, then the type's two letters and the number.
    std::string GetTag() const override;
    // Those of the host.
    bool GetIsHorizontal() const override;
    bool GetIsVertical() const override;
    // Given, else by engine: the DOE-2 glass name, the EnergyPlus construction of its glass type.
    std::string GetConstructionName() const override;
    // Those of a surface, the host's tag, and the glass section of its glass type once.
    void ExecuteLoad() override;

protected:
    void VlistValues(TXJvarList& sl) override;

private:
    TXJCustomBuildingSurface* FWall = nullptr;
};

// Building surfaces: those of a space or a host surface (owned), or every surface of a geometry (referred to).
class TXJBuildingSurfaces : public TXJObjectList {
public:
    TXJBuildingSurfaces(TXJCustomBuildingGeometry* cGeometry, bool cOwnsObjects = true);
    TXJBuildingSurfaces(TXJCustomBuildingGeometry* cGeometry, TXJGeometricSpace* cGeometricSpace,
                        TXJCustomBuildingSurface* cBuildingSurface, bool cOwnsObjects);

    TXJGeometricSpace* GeometricSpace() const { return FGeometricSpace; }
    void SetGeometricSpace(TXJGeometricSpace* v) { FGeometricSpace = v; }
    TXJCustomBuildingGeometry* Geometry() const { return FGeometry; }
    TXJCustomBuildingSurface* BuildingSurface() const { return FBuildingSurface; }
    void SetBuildingSurface(TXJCustomBuildingSurface* v) { FBuildingSurface = v; }
    int NbOfItems(TXJEnveloppeSurfaceType t) const { return FNbOfItems[t]; }
    double AreaOfItems(TXJEnveloppeSurfaceType t) const { return FAreaOfItems[t]; }
    // One more surface of that type (the space's factories count as they add).
    void IncNbOfItems(TXJEnveloppeSurfaceType t) { ++FNbOfItems[t]; }
    int NbOfWalls() const;
    int NbOfWindows() const;
    bool HaveRoofWithWindows() const { return FHaveRoofWithWindows; }
    bool HaveSlopingRoof() const { return FHaveSlopingRoof; }
    double Length() const { return Delta.x; }
    double Width() const { return Delta.y; }
    double Height() const { return Delta.z; }

    rTXJxyzValues VminAbs;
    rTXJxyzValues VmaxAbs;
    rTXJxyzValues Delta;

    TXJCustomBuildingSurface* Items(int i) const;
    // A new list, with the same owners, that refers to the surfaces of that type in order.
    std::unique_ptr<TXJBuildingSurfaces> GetItemsList(TXJEnveloppeSurfaceType cTypeOfSurface) const;
    // The first surface of that type on level cLevelNo (-1 any) in that section whose RefNo is cRefNo (-1
    // any); none otherwise.
    TXJCustomBuildingSurface* FindItem(TXJEnveloppeSurfaceType cTypeOfSurface, std::int32_t cLevelNo,
                                       TXJSectionNo cSectionNo, std::int32_t cRefNo) const;
    TXJCustomBuildingSurface* FindItem(const std::string& cName) const;
    TXJCustomBuildingSurface* FindItem(TXJEnveloppeSurfaceType cTypeOfSurface, TXJOrientation cDirection) const;
    TXJCustomBuildingSurface* FindItemByAltName(const std::string& cAltName) const;
    TXJCustomBuildingSurface* FindItemByAltName(TXJEnveloppeSurfaceType cTypeOfSurface,
                                                const std::string& cAltName) const;
    bool HasAdiabatic(TXJEnveloppeSurfaceType cTypeOfSurface) const;
    // World extents, flags, and counts and areas by type recomputed from zero.
    void ExecuteSum();
    void ExecuteOutsideBoundary();
    // Each surface's layers (unless materials are imported), EnergyPlus fields, section and vertices.
    void ExecuteLoad();
    using TXJObjectList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    TXJGeometricSpace* FGeometricSpace = nullptr;
    TXJCustomBuildingGeometry* FGeometry;
    TXJCustomBuildingSurface* FBuildingSurface = nullptr;
    std::array<int, plat::EnumCount<TXJEnveloppeSurfaceType>> FNbOfItems = {};
    std::array<double, plat::EnumCount<TXJEnveloppeSurfaceType>> FAreaOfItems = {};
    bool FHaveRoofWithWindows = false;
    bool FHaveSlopingRoof = false;
};

// The level outlines of a geometry.
class TXJGeometricLevels : public TXJObjectListList {
public:
    TXJGeometricLevels(TXJCustomBuildingGeometry* cGeometry, const std::string& cSuffix);

    TXJCustomBuildingGeometry* Geometry() const { return FGeometry; }
    const std::string& Suffix() const { return FSuffix; }

    TXJGeometricLevel* Items(int i) const;
    // Clears every level, then frees them all.
    void ClearAll();
    // Sums every enabled level in order.
    void ExecuteSum();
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
    // The engine of the building's calculation; without a building, the field for a geometry from a file.
    TXJCalculationType TypeOfCalc() const;
    void SetTypeOfCalc(TXJCalculationType v) { FTypeOfCalc = v; }
    bool GoPelkor() const { return FGoPelkor; }
    void SetGoPelkor(bool v) { FGoPelkor = v; }
    double WallsHeight() const { return FWallsHeight; }
    void SetWallsHeight(double v) { FWallsHeight = v; }
    double PlenumHeight() const { return FPlenumHeight; }
    void SetPlenumHeight(double v) { FPlenumHeight = v; }
    bool WorldCoordinates() const { return FWorldCoordinates; }
    void SetWorldCoordinates(bool v) { FWorldCoordinates = v; }
    double VerticesRotationXY() const { return FVerticesRotationXY; }
    void SetVerticesRotationXY(double v) { FVerticesRotationXY = v; }
    void SetHaveBottomPlenum(bool v) { FHaveBottomPlenum = v; }
    // The footprint's entered dimensions, layout and material import, as the document gives them (the Get
    // readers narrow the dimensions by footprint; the Peek readers answer the fields).
    void SetLength1(double v) { FLength1 = v; }
    void SetLength2(double v) { FLength2 = v; }
    void SetWidth1(double v) { FWidth1 = v; }
    void SetWidth2(double v) { FWidth2 = v; }
    void SetEnd1(double v) { FEnd1 = v; }
    void SetEnd2(double v) { FEnd2 = v; }
    void SetOffSet1(double v) { FOffSet1 = v; }
    void SetOffSet2(double v) { FOffSet2 = v; }
    void SetOffSet3(double v) { FOffSet3 = v; }
    void SetZoneLayout(TXJBuildingZoneLayoutType v) { FZoneLayout = v; }
    void SetImportMaterials(bool v) { FImportMaterials = v; }
    double PeekLength1() const { return FLength1; }
    double PeekLength2() const { return FLength2; }
    double PeekWidth1() const { return FWidth1; }
    double PeekWidth2() const { return FWidth2; }
    double PeekEnd1() const { return FEnd1; }
    double PeekEnd2() const { return FEnd2; }
    double PeekOffSet1() const { return FOffSet1; }
    double PeekOffSet2() const { return FOffSet2; }
    double PeekOffSet3() const { return FOffSet3; }
    bool PeekImportMaterials() const { return FImportMaterials; }

    // Placement of imported vertices: q = scale x (translation + point + origin), axis by axis.
    rTXJxyzValues VerticesTranslation{0, 0, 0};
    rTXJxyzValues VerticesScale{1, 1, 1};
    // Floor levels and heights by level number.
    std::vector<rFloorDimValues> FloorsDim = std::vector<rFloorDimValues>(2);

    TXJBuildingZoneLayoutType ZoneLayout() const { return FZoneLayout; }
    double UnderGroundHeight() const { return FUnderGroundHeight; }
    void SetUnderGroundHeight(double v) { FUnderGroundHeight = v; }
    bool DimensionsIP() const { return FDimensionsIP; }
    std::int32_t Mode22() const { return FMode22; }
    void SetMode22(std::int32_t v) { FMode22 = v; }
    // The chart the plan is drawn on (not owned); none draws nothing.
    plat::IChart* Graf() const { return FGraf; }
    // The chart left behind loses the plan's series and events.
    void SetGraf(plat::IChart* v);
    std::int32_t DrawLevel() const { return FDrawLevel; }
    std::int32_t DrawBeginSeries() const { return FDrawBeginSeries; }
    std::int32_t DrawEndSeries() const { return FDrawEndSeries; }
    bool DrawOrtho() const { return FDrawOrtho; }
    bool DrawPerim() const { return FDrawPerim; }
    TXJGeometricSpace* SpaceClicked() const { return FSpaceClicked; }
    TXJGeometricSpace* SpaceDrawn() const { return FSpaceDrawn; }
    // Whether the footprint type uses dimension index (Length1, Width1, Length2, Width2, End1, End2, OffSet1 to 3).
    bool GetDimensionEnabled(int index) const;
    double MinDepth() const { return FMinDepth; }
    double Azimuth() const { return FAzimuth; }
    // The field, for a geometry from a file only.
    bool ImportMaterials() const { return IsFromFile() && FImportMaterials; }

    // Text of an imported engine input that follows the variable "GIDF".
    plat::TStringList slOutIdf;
    // Zone spaces, plenum spaces (when two or more) and the presence of a plenum, by level number.
    std::vector<int> NbOfSections;
    std::vector<int> NbOfPlenumSections;
    std::vector<bool> HavePlenumOnLevel;

    bool GetIsDefined() const;
    bool IsFromFile() const { return FTypeOf == bgtEplus || FTypeOf == bgtDoe22; }
    bool IsTemplate() const { return GetIsDefined() && !IsFromFile(); }
    bool IsMax() const { return FZoneLayout == bzlPerimeterAndCore; }
    double NormDepth() const { return IsMax() ? FMinDepth : 0; }
    bool HavePlenum() const;
    bool HaveBottomPlenum() const;
    bool HaveUnderGround() const;
    double LevelHeight() const { return HavePlenum() ? FWallsHeight + FPlenumHeight : FWallsHeight; }
    double TotalArea() const { return GetFloorsArea() + GetUnderGroundArea(); }
    bool GetIsValid() const { return TotalArea() > 0; }
    double GetWallsArea(int o) const { return GetWallsLength(o) * FWallsHeight; }
    double GetWindowsArea(int o) const { return GetWallsArea(o) * GetWindowToWallRatio(o); }
    double TotalWallsArea() const;
    double TotalWindowsArea() const;
    double TotalWallsLength() const;
    double TotalWindowToWallRatio() const;
    int GetNbOfTotalSections(int level) const;
    bool HavePlenumSections(int level) const;
    int GetPlenumSectionNo(int level) const;
    int GetSectionBeginNo(int level) const;
    // Height from the ground floor of the floor of a level's plenum (section 0) or zones; with top, of its top.
    virtual double FindFloorLevel(int level, int section, bool top) const;
    // Height of a level's plenum (section 0), zones, or both (section -1).
    virtual double FindFloorHeight(int level, int section) const;
    virtual double GetWallsLength(int o) const;
    // A level numbered n in both level lists; the first is returned.
    TXJGeometricLevel* NewLevel(int n);
    // A space on level level + 1, section section + 1, with one vertex and boundary code per point.
    TXJGeometricSpace* CreateGeometricSpace(int level, int section, int pointCount, bool isPlenum, bool isUnderGround,
                                            const rTXJxyzValues& origin, double rotation, const aTXJxyzValues& points,
                                            const std::vector<int>& boundary);
    TXJGeometricSpace* NewGeometricSpace();
    // The edges leaving a and b run the same way (or, when allowed, opposite ways) within 0.1 degree.
    static bool SameEdgeDirection(const TXJGeometricVertice& a, const TXJGeometricVertice& b, bool allowOpposite);
    // The edges are parallel and one lies on the other.
    static bool EdgeOnEdge(const TXJGeometricVertice& a, const TXJGeometricVertice& b);
    static int CompareGeometricSpaces(const TXJGeometricSpace& a, const TXJGeometricSpace& b);
    // The lines of slOutIdf before "!***EOF MAT", appended to the engine input; nothing without that line.
    void ExecuteMaterials();
    double GetWindowToWallRatio(int Entry) const;
    void SetWindowToWallRatio(int Entry, double Value);
    virtual double GetTotals(int Index) const;
    // Minimum x, maximum x, minimum y, maximum y (0 to 3) of the surfaces' extent widened by a tenth of it;
    // from the spaces' extent while the surfaces give exactly 0.
    double GetAxisBound(int index) const;
    // Stores the file name and loads it.
    void Load(const std::string& fileName);
    // ---- Plan drawing
    // Forgets the clicked and drawn spaces and frees the plan's series.
    void DrawInit();
    // Rebuilds every series of the plan and the elevations; without a chart nothing.
    void ExecuteGraph();
    // The plan of one level (-1: the first) or its plenum; cColor recolours the spaces unless clUnset.
    void Draw(int cLevel, plat::TColor cColor, bool cAutoScale, bool cPlenum);
    // The elevations seen from one orientation (north to west) of one level, or of all (-1).
    void DrawElevation(TXJOrientation cOrientation, int cLevel);
    // Highlights the space of a section of the shown level, or draws it alone on cGraf when given.
    void DrawSection(int cSection, plat::TColor cColor);
    void DrawSection(plat::IChart* cGraf, int cSection, plat::TColor cColor);
    void UnDrawSpace();
    // Marks of the space polygons: alternative names, or section numbers.
    void DrawSetMarks(bool cAltNames);
    void DrawSetCursor(plat::TChartCursor cCursor);
    void DrawSeriesOff();
    // The length of every outline edge at its middle.
    void DrawInfo();
    bool DrawExistSerie() const;
    bool DrawExistSerie(int cLevel, bool cPlenum) const;
    bool DrawExistSerie(int cLevel, TXJOrientation cOrientation) const;
    // Series indices; -1 when the series does not exist.
    int DrawGetSerie() const;
    int DrawGetSerie(int cLevel, bool cPlenum) const;
    int DrawGetSerie(int cLevel, TXJOrientation cOrientation) const;
    // Axes to the geometry's extent (modes 0 and 2) or the space's (mode 4), with equal scales when asked;
    // true when equal scales were asked while the chart had an empty span.
    static bool FitChartToGeometry(plat::IChart* cGraf, const TXJCustomBuildingGeometry* cGeometry,
                                   const TXJGeometricSpace* cSpace, bool cKeepAspect, int cMode);
    bool DrawPlenum() const { return FDrawPlenum; }
    std::int32_t DrawMode() const { return FDrawMode; }
    void SetDrawMode(std::int32_t v) { FDrawMode = v; }
    void SetDrawOrtho(bool v) { FDrawOrtho = v; }
    void SetDrawPerim(bool v) { FDrawPerim = v; }
    plat::TColor DrawClickedClr() const { return FDrawClickedClr; }
    plat::TColor DrawMarksClr() const { return FDrawMarksClr; }
    plat::TColor DrawSpaceClr() const { return FDrawSpaceClr; }
    plat::TColor DrawMarkClickedClr() const { return FDrawMarkClickedClr; }
    plat::TColor DrawWindowClr() const { return FDrawWindowClr; }
    // Chart events of the plan.
    bool OnPlanPolygonClick(int cSeries, int cPolygon);
    void OnChartResize();
    static void OnElevationMarkText(std::string& text);
    virtual void GetVertexFromCoefs(const TXJCoefRow& row, rTXJxyzValues& pt) const;
    rTXJxyzValues GetVertexFromCoefsAt(const TXJCoefRow& row, const rTXJxyzValues& origin) const;
    // The level outline and, on every level, the plenum and the zones of a footprint's tables (the parametric
    // footprints' unit builds them).
    void BuildFootprint(int ZoneCount, int OutlinePointCount, int SectionCount, std::span<const int> ZonePointCounts,
                        std::span<const int> SectionPointCounts, std::span<const int> ZoneEdges,
                        std::span<const int> OutlineEdges, std::span<const TXJCoefRow> ZoneOrigins,
                        std::span<const TXJCoefRow> SectionOrigins, std::span<const TXJCoefRow> ZonePoints,
                        std::span<const TXJCoefRow> OutlinePoints, std::span<const TXJCoefRow> SectionPoints);
    // A space with its walls, windows and, when asked, floors and ceilings; none below 1 m².
    TXJGeometricSpace* AddFootprintSpace(int level, int section, int pointCount, int SectionCount,
                                         const rTXJxyzValues& origin, const aTXJxyzValues& points,
                                         std::span<const TXJCoefRow> SectionOrigins,
                                         std::span<const TXJCoefRow> SectionPoints, const std::vector<int>& boundary,
                                         std::span<const int> SectionPointCounts, bool isPlenum, bool isUnderGround,
                                         bool withFloors);
    virtual void AfterExecuteGeom();
    virtual void Execute0();
    virtual double GetLength2() const;
    virtual double GetWidth2() const;
    virtual double GetEnd1() const;
    virtual double GetEnd2() const;
    virtual double GetOffSet1() const;
    virtual double GetOffSet2() const;
    virtual double GetOffSet3() const;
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
    // Geometric spaces without a level take the level of their number.
    void LinkSpacesToLevels();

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
    plat::IChart* FGraf = nullptr;
    std::int32_t FDrawBeginSeries = 1;
    std::int32_t FDrawEndSeries = 0;
    bool FDrawOrtho = true;
    bool FDrawPerim = true;
    TXJGeometricSpace* FSpaceClicked = nullptr;
    TXJGeometricSpace* FSpaceDrawn = nullptr;

    // A used dimension's field, else 0.
    double BaseValue(int index, double field) const;

    // ---- Plan drawing
    friend class TXJGeometricSpace;
    // A wall seen in an elevation, and the part of the horizontal axis it leaves visible.
    struct rSurf {
        TXJCustomBuildingSurface* su = nullptr;
        double vmin = 0;
        double vmax = 0;
        double depth = 0;
        bool ok = false;
    };
    // An interval of the elevation's horizontal axis already covered.
    struct rSide {
        double vmin = 0;
        double vmax = 0;
        bool ok = false;
    };
    int NewPlanSeries(plat::IChart* cGraf, bool cCounted);
    void AddSpacePolygon(int cSeries, TXJGeometricSpace* cSpace);
    void DrawElevations();
    static void CollectFacingSurfaces(TXJGeometricSpace* cSpace, TXJOrientation cOrientation, std::vector<rSurf>& list);
    static void ClipHiddenParts(std::vector<rSurf>& list);
    void AddElevationPolygon(int cLevel, TXJOrientation cOrientation, const rSurf& cEntry,
                             TXJCustomBuildingSurface* cSurface);
    bool SerieExists(int index) const;
    TXJGeometricSpace* PlanSpace(int cLevel, bool cPlenum, int cPolygon) const;

    plat::TColor FDrawClickedClr = plat::clAqua;
    plat::TColor FDrawMarksClr = plat::clSilver;
    plat::TColor FDrawSpaceClr = plat::clMoneyGreen;
    plat::TColor FDrawMarkClickedClr = plat::clYellow;
    plat::TColor FDrawWindowClr = plat::clCream;
    bool FDrawPlenum = false;
    std::int32_t FDrawMode = 0;
};

// A geometry read from an engine input: the engine adapter gives it the block file of the input and reads
// the blocks in its Load (sl); this class reads the text, completes the links between spaces and sums.
class TXJFileBuildingGeometry : public TXJCustomBuildingGeometry {
public:
    // Engine inputs larger than this are not read.
    static constexpr std::size_t MaxInputBytes = std::size_t(64) << 20;

    TXJFileBuildingGeometry();
    ~TXJFileBuildingGeometry() override;

    void SetExp(std::unique_ptr<TXJInputExpandFile> cExp);
    TXJInputExpandFile* GetExp() const { return Exp.get(); }
    // Why the last Load found no text to read (the file missing or refused); empty otherwise.
    const std::string& LoadError() const { return FLoadError; }
    // Reads the input.
    void ExecuteGeom() override;
    // Boundary surfaces by their names; without imported materials, the missing mirror surfaces and an
    // adiabatic soil floor under every space without a floor.
    void ExecuteSum0() override;
    // Spaces sorted by level and section; heights and window-to-wall ratios from what was read.
    void ExecuteSum() override;
    // The first level outline above ground.
    double GetArea() const override;
    // The level outlines above ground.
    double GetFloorsArea() const override;
    double GetVolume() const override;
    // Extents of all surfaces.
    double GetLength1() const override;
    double GetWidth1() const override;
    // The first underground level outline.
    double GetUnderGroundArea() const override;
    bool GetOKLoad() const override;
    using TXJCustomBuildingGeometry::Load;
    // From the kept output text when it has lines, else from the file (a regular file of at most
    // MaxInputBytes); nothing without either.
    void Load() override;
    // Resets the geometry and splits the text into blocks; the engine adapters read the blocks after it.
    virtual void Load(const plat::TStringList& sl);
    // The outline of a level from the bottom edges of its occupied spaces' perimeter walls, else from their
    // floors' edges: world points, counter-clockwise, true corners only. Their count, 0 when none.
    int FindPerimeter(int cLevelNo, aTXJxyzValues& Points) const;
    // The current block of Exp appended to slOutIdf, then an empty line.
    void AddBlocks();
    // The block whose number is the value of line no of sl (none when it is not a number), appended.
    void AddBlocks(const plat::TStringList& sl, int no);
    // Those of every line of sl, in order.
    void AddBlocks(const plat::TStringList& sl);

protected:
    std::unique_ptr<TXJInputExpandFile> Exp;
    std::string FLoadError;

private:
    // The surface of s (a surface of space own) seen from space other, facing back to it.
    void AddMirrorSurface(TXJCustomBuildingSurface& s, TXJGeometricSpace& own, TXJGeometricSpace& other);
    void SortGeometricSpaces();
};
