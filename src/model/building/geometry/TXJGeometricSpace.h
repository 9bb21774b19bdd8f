#pragma once
// A space of a drawn geometry (a section of a level, or a plenum) and the list of a geometry's spaces.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Plat.Chart.h"
#include "Plat.Color.h"
#include "TXJDirValues.h"
#include "TXJGeometricVertices.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.Geometry.h"
#include "XJ.basics.h"

class TXJCustomBuilding;
class TXJCustomBuildingGeometry;
class TXJGeometricSpaces;
class TXJBuildingSurfaces;
class TXJCustomBuildingSurface;
class TXJCustomThermalSpace;
class TXJCustomBuildingSpace;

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
class TXJGeometricSpaces : public TXJTypedList<TXJGeometricSpace> {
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

private:
    // The totals of the first Count spaces as the last sum left them, while the list only grew: a building
    // of boxes sums from each new box, and must not walk the boxes before it again.
    struct TSummed {
        int Count = -1;
        std::uint64_t Reshapes = 0;
        double Area = 0, Volume = 0;
        rTXJxyzValues Min, Max;
    } FSummed;
};
