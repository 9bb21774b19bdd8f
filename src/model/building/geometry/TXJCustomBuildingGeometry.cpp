#include "TXJCustomBuildingGeometry.h"

#include "TXJInputExpandFile.h"
#include "XJ.EE.Sim.Abstract.h"

// ---------------------------------------------------------------------------------------------------------
// TXJGeometricSpace

TXJGeometricSpace::TXJGeometricSpace(TXJGeometricSpaces* cSpaces) : TXJObjectOfList(nullptr), FSpaces(cSpaces)
{
    NumberOwnWay(-1);
}

std::string TXJGeometricSpace::GetSuffix() const
{
    return "-" + std::to_string(FLevelNo) + "-" + std::to_string(FSectionNo);
}

std::string TXJGeometricSpace::GetAltName() const { return FAltName.empty() ? GetTag() : FAltName; }

void TXJGeometricSpace::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJGeometricSpace, Vlist); }

// ---------------------------------------------------------------------------------------------------------
// TXJGeometricSpaces

TXJGeometricSpaces::TXJGeometricSpaces(TXJCustomBuildingGeometry* cGeometry) : FGeometry(cGeometry) {}

TXJGeometricSpace* TXJGeometricSpaces::Items(int i) const { return static_cast<TXJGeometricSpace*>(Get(i)); }

void TXJGeometricSpaces::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJGeometricSpaces, Vlist); }

// ---------------------------------------------------------------------------------------------------------
// TXJCustomBuildingSurface

TXJCustomBuildingSurface::TXJCustomBuildingSurface(TXJBuildingSurfaces* cSurfaces)
    : TXJObjectOfList(nullptr), FSurfaces(cSurfaces)
{
    NumberOwnWay(1);
}

std::string TXJCustomBuildingSurface::GetConstructionName() const
{
    XJ_ABSTRACT(TXJCustomBuildingSurface, GetConstructionName);
}

bool TXJCustomBuildingSurface::GetIsHorizontal() const { XJ_ABSTRACT(TXJCustomBuildingSurface, GetIsHorizontal); }

bool TXJCustomBuildingSurface::GetIsVertical() const { XJ_ABSTRACT(TXJCustomBuildingSurface, GetIsVertical); }

void TXJCustomBuildingSurface::ExecuteOutsideBoundary()
{
    XJ_ABSTRACT(TXJCustomBuildingSurface, ExecuteOutsideBoundary);
}

void TXJCustomBuildingSurface::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJCustomBuildingSurface, Vlist); }

// ---------------------------------------------------------------------------------------------------------
// TXJBuildingSurfaces

TXJBuildingSurfaces::TXJBuildingSurfaces(TXJCustomBuildingGeometry* cGeometry, bool cOwnsObjects) : FGeometry(cGeometry)
{
    SetOwnsObjects(cOwnsObjects);
}

TXJCustomBuildingSurface* TXJBuildingSurfaces::Items(int i) const
{
    return static_cast<TXJCustomBuildingSurface*>(Get(i));
}

void TXJBuildingSurfaces::ExecuteOutsideBoundary()
{
    for (int i = 0; i < Count(); ++i) Items(i)->ExecuteOutsideBoundary();
}

void TXJBuildingSurfaces::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJBuildingSurfaces, Vlist); }

// ---------------------------------------------------------------------------------------------------------
// TXJGeometricLevels

TXJGeometricLevels::TXJGeometricLevels(TXJCustomBuildingGeometry* cGeometry, const std::string& cSuffix)
    : FGeometry(cGeometry), FSuffix(cSuffix)
{}

void TXJGeometricLevels::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJGeometricLevels, Vlist); }

// ---------------------------------------------------------------------------------------------------------
// TXJCustomBuildingGeometry

TXJCustomBuildingGeometry::TXJCustomBuildingGeometry()
    : TXJObject("GEOM"), FGeometricSpaces(XJCreate<TXJGeometricSpaces>(this)),
      Fsurfaces(XJCreate<TXJBuildingSurfaces>(this, false)), FLevels(XJCreate<TXJGeometricLevels>(this, std::string())),
      FLevels2(XJCreate<TXJGeometricLevels>(this, "2"))
{}

TXJCustomBuildingGeometry::~TXJCustomBuildingGeometry() = default;

bool TXJCustomBuildingGeometry::GetIsDefined() const { return FTypeOf != bgtUndefined; }

double TXJCustomBuildingGeometry::GetWindowToWallRatio(int Entry) const
{
    return FWindowToWallRatio.at(static_cast<std::size_t>(Entry));
}

void TXJCustomBuildingGeometry::SetWindowToWallRatio(int Entry, double Value)
{
    FWindowToWallRatio.at(static_cast<std::size_t>(Entry)) = Value;
}

double TXJCustomBuildingGeometry::GetTotals(int /*Index*/) const { XJ_ABSTRACT(TXJCustomBuildingGeometry, GetTotals); }

void TXJCustomBuildingGeometry::ClearAll() { XJ_ABSTRACT(TXJCustomBuildingGeometry, ClearAll); }

void TXJCustomBuildingGeometry::LoadVar(const plat::TStringList& /*sl*/)
{
    XJ_ABSTRACT(TXJCustomBuildingGeometry, LoadVar);
}

void TXJCustomBuildingGeometry::ExecuteGeom() { XJ_ABSTRACT(TXJCustomBuildingGeometry, ExecuteGeom); }

void TXJCustomBuildingGeometry::ExecuteSum0() { XJ_ABSTRACT(TXJCustomBuildingGeometry, ExecuteSum0); }

void TXJCustomBuildingGeometry::ExecuteSum() { XJ_ABSTRACT(TXJCustomBuildingGeometry, ExecuteSum); }

void TXJCustomBuildingGeometry::ExecuteInput() { XJ_ABSTRACT(TXJCustomBuildingGeometry, ExecuteInput); }

double TXJCustomBuildingGeometry::GetArea() const { XJ_ABSTRACT(TXJCustomBuildingGeometry, GetArea); }

double TXJCustomBuildingGeometry::GetFloorsArea() const { XJ_ABSTRACT(TXJCustomBuildingGeometry, GetFloorsArea); }

double TXJCustomBuildingGeometry::GetVolume() const { XJ_ABSTRACT(TXJCustomBuildingGeometry, GetVolume); }

double TXJCustomBuildingGeometry::GetLength1() const { return FLength1; }

double TXJCustomBuildingGeometry::GetWidth1() const { return FWidth1; }

double TXJCustomBuildingGeometry::GetUnderGroundArea() const
{
    XJ_ABSTRACT(TXJCustomBuildingGeometry, GetUnderGroundArea);
}

bool TXJCustomBuildingGeometry::GetOKLoad() const { return FOKLoad; }

void TXJCustomBuildingGeometry::Load() { XJ_ABSTRACT(TXJCustomBuildingGeometry, Load); }

void TXJCustomBuildingGeometry::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJCustomBuildingGeometry, Vlist); }

void TXJCustomBuildingGeometry::Execute() { XJ_ABSTRACT(TXJCustomBuildingGeometry, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJFileBuildingGeometry

TXJFileBuildingGeometry::TXJFileBuildingGeometry() {}

TXJFileBuildingGeometry::~TXJFileBuildingGeometry() = default;

void TXJFileBuildingGeometry::SetExp(std::unique_ptr<TXJInputExpandFile> cExp) { Exp = std::move(cExp); }

void TXJFileBuildingGeometry::ExecuteGeom() { XJ_ABSTRACT(TXJFileBuildingGeometry, ExecuteGeom); }

void TXJFileBuildingGeometry::ExecuteSum0() { XJ_ABSTRACT(TXJFileBuildingGeometry, ExecuteSum0); }

void TXJFileBuildingGeometry::ExecuteSum() { XJ_ABSTRACT(TXJFileBuildingGeometry, ExecuteSum); }

double TXJFileBuildingGeometry::GetArea() const { XJ_ABSTRACT(TXJFileBuildingGeometry, GetArea); }

double TXJFileBuildingGeometry::GetFloorsArea() const { XJ_ABSTRACT(TXJFileBuildingGeometry, GetFloorsArea); }

double TXJFileBuildingGeometry::GetVolume() const { XJ_ABSTRACT(TXJFileBuildingGeometry, GetVolume); }

double TXJFileBuildingGeometry::GetLength1() const { XJ_ABSTRACT(TXJFileBuildingGeometry, GetLength1); }

double TXJFileBuildingGeometry::GetWidth1() const { XJ_ABSTRACT(TXJFileBuildingGeometry, GetWidth1); }

double TXJFileBuildingGeometry::GetUnderGroundArea() const { XJ_ABSTRACT(TXJFileBuildingGeometry, GetUnderGroundArea); }

bool TXJFileBuildingGeometry::GetOKLoad() const { XJ_ABSTRACT(TXJFileBuildingGeometry, GetOKLoad); }

void TXJFileBuildingGeometry::Load() { XJ_ABSTRACT(TXJFileBuildingGeometry, Load); }

void TXJFileBuildingGeometry::Load(const plat::TStringList& /*sl*/) { XJ_ABSTRACT(TXJFileBuildingGeometry, Load); }
