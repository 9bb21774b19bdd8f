#include "TXJCustomOutsideSurface.h"

#include <algorithm>

#include "TXJCustomBuildingSpace.h"
#include "XJ.EE.Sim.Abstract.h"

// ---------------------------------------------------------------------------------------------------------
// TXJCustomOutsideSurface

TXJCustomOutsideSurface::TXJCustomOutsideSurface(TXJEnveloppeSurfaceType cSurfaceType,
                                                 TXJCustomBuildingSpace* cBuildingSpace)
    : TXJObjectOfList(nullptr), FBuildingSpace(cBuildingSpace), FOrientation(oUndefined), FSurfaceType(cSurfaceType)
{}

TXJCustomOutsideSurface::TXJCustomOutsideSurface(TXJCustomOutsideSurfaces* cOutsideSurfaces,
                                                 TXJOrientation cOrientation)
    : TXJObjectOfList(nullptr), FBuildingSpace(cOutsideSurfaces ? cOutsideSurfaces->BuildingSpace() : nullptr),
      FOrientation(cOrientation), FSurfaceType(cOutsideSurfaces ? cOutsideSurfaces->SurfaceType() : estUndefined),
      FSurfaces(cOutsideSurfaces)
{}

void TXJCustomOutsideSurface::SetMaterial(double Resistance, double Conductivity, double Density, double SpecificHeat)
{
    FResistance = Resistance;
    FConductivity = Conductivity;
    FDensity = Density;
    FSpecificHeat = SpecificHeat;
}

std::string TXJCustomOutsideSurface::GetSurfaceTag() const { return std::string(SurfaceTypeCodes[FSurfaceType]); }

std::string TXJCustomOutsideSurface::SurfaceTag2() const { return std::string(SurfaceTypeShortCodes[FSurfaceType]); }

double TXJCustomOutsideSurface::GetThermTransFac()
{
    // 0 means not set: the default is fetched once and kept
    if (FThermTransFac == 0) FThermTransFac = PeekThermTransFac();
    return FThermTransFac;
}

double TXJCustomOutsideSurface::PeekThermTransFac() const
{
    if (FThermTransFac != 0) return FThermTransFac;
    // the default comes from the project's tables (surface type, insulation type)
    XJ_ABSTRACT(TXJCustomOutsideSurface, PeekThermTransFac);
}

double TXJCustomOutsideSurface::GetIsolationTickness() const { return (FIsolation - FResistance) * FConductivity; }

double TXJCustomOutsideSurface::GetArea() const { return FArea; }

std::string TXJCustomOutsideSurface::GetTagMat() const { XJ_ABSTRACT(TXJCustomOutsideSurface, GetTagMat); }

void TXJCustomOutsideSurface::ExecuteMat(bool /*OverrideEnabled*/, bool /*GoSecondForm*/)
{
    XJ_ABSTRACT(TXJCustomOutsideSurface, ExecuteMat);
}

bool TXJCustomOutsideSurface::GetEnabled() const { return GetArea() > 0; }

std::string TXJCustomOutsideSurface::GetTag() const { return std::string(OrientationCodes[FOrientation]); }

void TXJCustomOutsideSurface::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJCustomOutsideSurface, Vlist); }

// ---------------------------------------------------------------------------------------------------------
// Walls, windows, roof, floor, underground

TXJOutsideWall::TXJOutsideWall(TXJCustomOutsideSurfaces* cOutsideSurfaces, TXJOrientation cOrientation)
    : TXJCustomOutsideSurface(cOutsideSurfaces, cOrientation)
{}

double TXJOutsideWall::Length() const { return FHeight != 0 ? FArea / FHeight : 0; }

bool TXJOutsideWall::GetEnabled() const { return Length() > 0; }

void TXJOutsideWall::ExecuteMat(bool /*OverrideEnabled*/, bool /*GoSecondForm*/)
{
    XJ_ABSTRACT(TXJOutsideWall, ExecuteMat);
}

void TXJOutsideWall::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJOutsideWall, Vlist); }

TXJOutsideWindow::TXJOutsideWindow(TXJCustomOutsideSurfaces* cOutsideSurfaces, TXJOrientation cOrientation)
    : TXJCustomOutsideSurface(cOutsideSurfaces, cOrientation)
{}

double TXJOutsideWindow::GetArea() const
{
    // A window goes with its wall: none when the wall of its orientation has no area. The window without
    // orientation has no wall.
    const auto* walls = FBuildingSpace ? &FBuildingSpace->OutsideWalls() : nullptr;
    if (const TXJOutsideWall* wall = walls ? walls->WallOfOrientation(FOrientation) : nullptr)
        if (wall->Area() == 0) return 0;
    return FArea;
}

void TXJOutsideWindow::ExecuteMat(bool /*OverrideEnabled*/, bool /*GoSecondForm*/)
{
    XJ_ABSTRACT(TXJOutsideWindow, ExecuteMat);
}

void TXJOutsideWindow::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJOutsideWindow, Vlist); }

TXJRoof::TXJRoof(TXJCustomBuildingSpace* cBuildingSpace) : TXJCustomOutsideSurface(estRoof, cBuildingSpace)
{
    FInclination = 0;
}

void TXJRoof::ExecuteMat(bool /*OverrideEnabled*/, bool /*GoSecondForm*/) { XJ_ABSTRACT(TXJRoof, ExecuteMat); }

void TXJRoof::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJRoof, Vlist); }

TXJFloor::TXJFloor(TXJCustomBuildingSpace* cBuildingSpace) : TXJFloor(estSoilFloor, cBuildingSpace) {}

TXJFloor::TXJFloor(TXJEnveloppeSurfaceType cSurfaceType, TXJCustomBuildingSpace* cBuildingSpace)
    : TXJCustomOutsideSurface(cSurfaceType, cBuildingSpace)
{
    FInclination = 0;
}

double TXJFloor::GetInsideFilmRes() const { return FBuildingSpace ? FBuildingSpace->AirFilmRes().Horizontal() : 0; }

double TXJFloor::GetMaterialResistance() const { return FMaterialResistance; }

std::string TXJFloor::GetTagMat() const { XJ_ABSTRACT(TXJFloor, GetTagMat); }

void TXJFloor::ExecuteMat(bool /*OverrideEnabled*/, bool /*GoSecondForm*/) { XJ_ABSTRACT(TXJFloor, ExecuteMat); }

void TXJFloor::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJFloor, Vlist); }

TXJUnderGround::TXJUnderGround(TXJCustomBuildingSpace* cBuildingSpace) : TXJFloor(estUgWall, cBuildingSpace)
{
    FOrientation = oUG;
}

double TXJUnderGround::GetWallArea() const { return Area() != 0 ? FWallArea : 0; }

double TXJUnderGround::GetInsideFilmRes() const { return FBuildingSpace ? FBuildingSpace->AirFilmRes().Vertical() : 0; }

double TXJUnderGround::GetMaterialResistance() const
{
    const double material =
        FBuildingSpace ? FBuildingSpace->MatRes().Wall12inCon() + FBuildingSpace->MatRes().Soil12in() : 0;
    return std::max(0.01, PerimeterResistance() - (GetInsideFilmRes() + material));
}

std::string TXJUnderGround::GetTagMat() const { XJ_ABSTRACT(TXJUnderGround, GetTagMat); }

void TXJUnderGround::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJUnderGround, Vlist); }

// ---------------------------------------------------------------------------------------------------------
// Lists

TXJCustomOutsideSurfaces::TXJCustomOutsideSurfaces(TXJCustomBuildingSpace* cBuildingSpace,
                                                   TXJEnveloppeSurfaceType cSurfaceType)
    : FBuildingSpace(cBuildingSpace), FSurfaceType(cSurfaceType), FSurfaceTag(SurfaceTypeCodes[cSurfaceType])
{}

double TXJCustomOutsideSurfaces::Area() const
{
    double a = 0;
    for (int i = 0; i < Count(); ++i) a += Items(i)->Area();
    return a;
}

void TXJCustomOutsideSurfaces::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJCustomOutsideSurfaces, Vlist); }

TXJOutsideWalls::TXJOutsideWalls(TXJCustomBuildingSpace* cBuildingSpace)
    : TXJCustomOutsideSurfaces(cBuildingSpace, estExtWall)
{
    for (TXJOrientation o : {oNorth, oEast, oSouth, oWest}) {
        auto wall = XJCreate<TXJOutsideWall>(this, o);
        wall->SetHeight(FHeight);
        wall->SetIsolation(FIsolation);
        wall->SetInfiltrationFactor(FInfiltrationFactor);
        Add(std::move(wall));
    }
}

void TXJOutsideWalls::SetHeight(double v)
{
    FHeight = v;
    for (int i = 0; i < Count(); ++i) static_cast<TXJOutsideWall*>(Get(i))->SetHeight(v);
}

void TXJOutsideWalls::SetIsolation(double v)
{
    FIsolation = v;
    for (int i = 0; i < Count(); ++i) Items(i)->SetIsolation(v);
}

void TXJOutsideWalls::SetInfiltrationFactor(double v)
{
    FInfiltrationFactor = v;
    for (int i = 0; i < Count(); ++i) static_cast<TXJOutsideWall*>(Get(i))->SetInfiltrationFactor(v);
}

TXJOutsideWall* TXJOutsideWalls::WallOfOrientation(TXJOrientation Orientation) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Orientation() == Orientation) return static_cast<TXJOutsideWall*>(Get(i));
    return nullptr;
}

double TXJOutsideWalls::Length() const
{
    double l = 0;
    for (int i = 0; i < Count(); ++i) l += static_cast<TXJOutsideWall*>(Get(i))->Length();
    return l;
}

void TXJOutsideWalls::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJOutsideWalls, Vlist); }

TXJOutsideWindows::TXJOutsideWindows(TXJCustomBuildingSpace* cBuildingSpace)
    : TXJCustomOutsideSurfaces(cBuildingSpace, estWindow)
{
    for (TXJOrientation o : {oUndefined, oNorth, oEast, oSouth, oWest}) Add(XJCreate<TXJOutsideWindow>(this, o));
}

TXJOutsideWindow* TXJOutsideWindows::WindowOfOrientation(TXJOrientation Orientation) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Orientation() == Orientation) return Items(i);
    return nullptr;
}

void TXJOutsideWindows::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJOutsideWindows, Vlist); }

double TXJUnderGround::WallLength() const { return FWallHeight > 0 ? GetWallArea() / FWallHeight : 0; }

double TXJUnderGround::PerimeterResistance() const
{
    const double length = WallLength();
    if (length <= 0) return 1000;
    // The transmittance is asked only where it counts: its default comes from the project.
    const double t = PeekThermTransFac();
    return t != 0 ? GetWallArea() / (length * t) : 1000;
}
