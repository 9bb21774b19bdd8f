#pragma once
// The envelope of a building space: outside walls and windows by orientation, roof, soil floor and
// underground part, and the lists of walls and windows.
#include <string>

#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

class TXJCustomBuildingSpace;
class TXJCustomOutsideSurfaces;

class TXJCustomOutsideSurface : public TXJObjectOfList {
public:
    // A surface of a space (roof, floor, underground part).
    TXJCustomOutsideSurface(TXJEnveloppeSurfaceType cSurfaceType, TXJCustomBuildingSpace* cBuildingSpace);
    // A surface of a list (walls, windows): type and space from the list.
    TXJCustomOutsideSurface(TXJCustomOutsideSurfaces* cOutsideSurfaces, TXJOrientation cOrientation);

    TXJCustomBuildingSpace* BuildingSpace() const { return FBuildingSpace; }
    TXJCustomOutsideSurfaces* Surfaces() const { return FSurfaces; }
    double Area() const { return GetArea(); }
    // The area as entered, before a window loses it to a wall without area.
    double StoredArea() const { return FArea; }
    void SetArea(double v) { FArea = v; }
    double Inclination() const { return FInclination; }
    double Isolation() const { return FIsolation; }
    void SetIsolation(double v) { FIsolation = v; }
    double Resistance() const { return FResistance; }
    double Conductivity() const { return FConductivity; }
    double Density() const { return FDensity; }
    double SpecificHeat() const { return FSpecificHeat; }
    // The space fills the material of its walls and roof from the load variable file.
    void SetMaterial(double Resistance, double Conductivity, double Density, double SpecificHeat);
    TXJOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TXJOrientation v) { FOrientation = v; }
    TXJEnveloppeSurfaceType SurfaceType() const { return FSurfaceType; }
    double ThermTransFac() { return GetThermTransFac(); }
    void SetThermTransFac(double v) { FThermTransFac = v; }
    std::int32_t IsolationType() const { return FIsolationType; }
    void SetIsolationType(std::int32_t v) { FIsolationType = v; }
    std::string SurfaceTag() const { return GetSurfaceTag(); }
    std::string GetSurfaceTag() const;
    std::string SurfaceTag2() const;
    double IsolationTickness() const { return GetIsolationTickness(); }
    std::string TagMat() const { return GetTagMat(); }
    // Area over the list's area, else over the space's zone area; 0 without either.
    double AreaRatio() const;

    // Building description behaviour.
    // The transmittance, its default fetched from the project and kept when none was set.
    virtual double GetThermTransFac();
    // The same value without keeping it (dumps and const readers).
    virtual double PeekThermTransFac() const;
    virtual double GetIsolationTickness() const;
    virtual double GetArea() const;
    virtual std::string GetTagMat() const;
    virtual void ExecuteMat(bool OverrideEnabled, bool GoSecondForm);
    // The construction named by the material tag, when enabled.
    void ExecuteConst();
    // The surface section of the DOE-2 envelope.
    void ExecuteSection(const std::string& TagSect);

    bool GetEnabled() const override;
    // The orientation code.
    std::string GetTag() const override;
    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    // The building's layer and construction tags ("LAY", "CST" without building).
    std::string TagLayer() const;
    std::string TagConst() const;
    // "Enabled", then the common values sorted.
    void VlistValues(TXJvarList& sl) const;

    TXJCustomBuildingSpace* FBuildingSpace = nullptr;
    double FArea = 0;
    double FInclination = 90;
    double FIsolation = 0;
    double FResistance = 0;
    double FConductivity = 0;
    double FDensity = 0;
    double FSpecificHeat = 0;
    TXJOrientation FOrientation;
    TXJEnveloppeSurfaceType FSurfaceType;
    double FThermTransFac = 0;
    std::int32_t FIsolationType = 0;
    TXJCustomOutsideSurfaces* FSurfaces = nullptr;
};

class TXJOutsideWall : public TXJCustomOutsideSurface {
public:
    TXJOutsideWall(TXJCustomOutsideSurfaces* cOutsideSurfaces, TXJOrientation cOrientation);
    double Height() const { return FHeight; }
    void SetHeight(double v) { FHeight = v; }
    double InfiltrationFactor() const { return FInfiltrationFactor; }
    void SetInfiltrationFactor(double v) { FInfiltrationFactor = v; }
    double Length() const;
    bool GetEnabled() const override;
    void ExecuteMat(bool OverrideEnabled, bool GoSecondForm) override;
    using TXJCustomOutsideSurface::Vlist;
    void Vlist(TXJvarList& sl) override;

private:
    double FHeight = 0;
    double FInfiltrationFactor = 0;
};

class TXJOutsideWindow : public TXJCustomOutsideSurface {
public:
    TXJOutsideWindow(TXJCustomOutsideSurfaces* cOutsideSurfaces, TXJOrientation cOrientation);
    TXJGlassType GlassType() const { return FGlassType; }
    void SetGlassType(TXJGlassType v) { FGlassType = v; }
    TXJWindowType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJWindowType v) { FTypeOf = v; }
    double GlassConductance() const { return FGlassConductance; }
    void SetGlassConductance(double v) { FGlassConductance = v; }
    double CarsCoeff() const { return FCarsCoeff; }
    void SetCarsCoeff(double v) { FCarsCoeff = v; }
    // The glazing's conductance without its air films; 0 when a resistance on the way is 0.
    double GetComputedGlassConductance() const;
    double GetShadingCoeff() const;
    double GetArea() const override;
    void ExecuteMat(bool OverrideEnabled, bool GoSecondForm) override;
    using TXJCustomOutsideSurface::Vlist;
    void Vlist(TXJvarList& sl) override;

private:
    TXJGlassType FGlassType = gtUndefined;
    TXJWindowType FTypeOf = wtUndefined;
    double FGlassConductance = 0;
    double FCarsCoeff = 0;
};

class TXJRoof : public TXJCustomOutsideSurface {
public:
    explicit TXJRoof(TXJCustomBuildingSpace* cBuildingSpace);
    TXJRoofType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJRoofType v) { FTypeOf = v; }
    void ExecuteMat(bool OverrideEnabled, bool GoSecondForm) override;
    using TXJCustomOutsideSurface::Vlist;
    void Vlist(TXJvarList& sl) override;

private:
    TXJRoofType FTypeOf = rUndefined;
};

class TXJFloor : public TXJCustomOutsideSurface {
public:
    explicit TXJFloor(TXJCustomBuildingSpace* cBuildingSpace);
    TXJFloor(TXJEnveloppeSurfaceType cSurfaceType, TXJCustomBuildingSpace* cBuildingSpace);
    double MaterialResistance() const { return GetMaterialResistance(); }
    void SetMaterialResistance(double v) { FMaterialResistance = v; }
    const std::string& TagDir() const { return FTagDir; }
    void SetTagDir(const std::string& v) { FTagDir = v; }
    double InsideFilmRes() const { return GetInsideFilmRes(); }
    virtual double GetInsideFilmRes() const;
    virtual double GetMaterialResistance() const;
    std::string GetTagMat() const override;
    void ExecuteMat(bool OverrideEnabled, bool GoSecondForm) override;
    using TXJCustomOutsideSurface::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    double FMaterialResistance = 0;
    std::string FTagDir;
};

class TXJUnderGround : public TXJFloor {
public:
    explicit TXJUnderGround(TXJCustomBuildingSpace* cBuildingSpace);
    double WallArea() const { return GetWallArea(); }
    void SetWallArea(double v) { FWallArea = v; }
    double WallHeight() const { return FWallHeight; }
    void SetWallHeight(double v) { FWallHeight = v; }
    virtual double GetWallArea() const;
    double WallLength() const;
    // 1000 without wall length or transmittance.
    double PerimeterResistance() const;
    double GetInsideFilmRes() const override;
    double GetMaterialResistance() const override;
    std::string GetTagMat() const override;
    using TXJFloor::Vlist;
    void Vlist(TXJvarList& sl) override;

private:
    double FWallArea = 0;
    double FWallHeight = 0;
};

class TXJCustomOutsideSurfaces : public TXJTypedList<TXJCustomOutsideSurface> {
public:
    TXJCustomOutsideSurfaces(TXJCustomBuildingSpace* cBuildingSpace, TXJEnveloppeSurfaceType cSurfaceType);
    TXJCustomBuildingSpace* BuildingSpace() const { return FBuildingSpace; }
    TXJEnveloppeSurfaceType SurfaceType() const { return FSurfaceType; }
    const std::string& SurfaceTag() const { return FSurfaceTag; }
    // The first surface of that orientation; none when there is none.
    TXJCustomOutsideSurface* SurfaceOfOrientation(TXJOrientation Orientation) const;
    double Area() const;
    // Each surface decides by its own Enabled.
    void ExecuteMat();
    void ExecuteConst();
    void Vlist(TXJvarList& sl) override;

protected:
    // The items, then the "*Total*" node with the list's own values; the node stays open.
    void VlistTotal(TXJvarList& sl);

    TXJCustomBuildingSpace* FBuildingSpace;
    TXJEnveloppeSurfaceType FSurfaceType;
    std::string FSurfaceTag;
};

// The four exterior walls: north, east, south, west.
class TXJOutsideWalls : public TXJTypedList<TXJOutsideWall, TXJCustomOutsideSurfaces> {
public:
    explicit TXJOutsideWalls(TXJCustomBuildingSpace* cBuildingSpace);
    double Height() const { return FHeight; }
    void SetHeight(double v);
    double Isolation() const { return FIsolation; }
    void SetIsolation(double v);
    double InfiltrationFactor() const { return FInfiltrationFactor; }
    void SetInfiltrationFactor(double v);
    // The wall of orientation 1 to 4 (none for another).
    TXJOutsideWall* WallOfOrientation(TXJOrientation Orientation) const;
    double Length() const;
    void Vlist(TXJvarList& sl) override;

private:
    double FHeight = 0;
    double FIsolation = 0;
    double FInfiltrationFactor = 0;
};

// The windows of each orientation.
class TXJOutsideWindows : public TXJTypedList<TXJOutsideWindow, TXJCustomOutsideSurfaces> {
public:
    explicit TXJOutsideWindows(TXJCustomBuildingSpace* cBuildingSpace);
    double AirFilmRes() const { return FAirFilmRes; }
    void SetAirFilmRes(double v) { FAirFilmRes = v; }
    double ShadingCoefFactor() const { return FShadingCoefFactor; }
    void SetShadingCoefFactor(double v) { FShadingCoefFactor = v; }
    TXJOutsideWindow* WindowOfOrientation(TXJOrientation Orientation) const;
    void Vlist(TXJvarList& sl) override;

private:
    double FAirFilmRes = 0;
    double FShadingCoefFactor = 0;
};
