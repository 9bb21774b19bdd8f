#pragma once
// The surfaces of a drawn geometry: one wall, roof, floor, ceiling or soil floor, and a list of them.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "TXJDirValues.h"
#include "TXJGeometricVertices.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.Geometry.h"
#include "XJ.basics.h"

class TXJCustomBuilding;
class TXJCustomBuildingGeometry;
class TXJGeometricSpace;
class TXJBuildingSurfaces;
class TXJFenestrationSurface;
class TXJCustomThermalSpace;
class TXJCustomBuildingSpace;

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

// Building surfaces: those of a space or a host surface (owned), or every surface of a geometry (referred to).
class TXJBuildingSurfaces : public TXJTypedList<TXJCustomBuildingSurface> {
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
