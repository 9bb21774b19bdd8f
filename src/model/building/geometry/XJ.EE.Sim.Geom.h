#pragma once
// The twelve parametric footprint shapes.
#include <array>
#include <string_view>

#include "TXJCustomBuildingGeometry.h"

// Turns the footprints' point tables from their formulas into coefficient rows; ExecuteGeom of a footprint
// raises until it ran. Raises on a symbol a footprint does not define.
void InitFootprintTables();
void FreeFootprintTables();
// A point written "x, y" ("L1 - 2d, DH + L2") as a coefficient row over the symbols of the six x and six y
// columns; raises on any other symbol.
TXJCoefRow FootprintPointRow(std::string_view point, const std::array<std::string_view, 6>& X,
                             const std::array<std::string_view, 6>& Y);

// A footprint: clamped dimensions, derived values, and its tables handed to the footprint builder.
class TXJFootprintBuildingGeometry : public TXJCustomBuildingGeometry {
public:
    void GetVertexFromCoefs(const TXJCoefRow& row, rTXJxyzValues& pt) const override;
    void ExecuteGeom() override;

protected:
    // k(a|b): a in the perimeter-and-core layout, b otherwise.
    double K(double a, double b) const { return IsMax() ? a : b; }
    // The values of the x columns c0..c5 and of the y columns c6..c11.
    virtual void Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const = 0;
    // The derived values, before the tables are built.
    virtual void ExecuteDerived() {}
};

// A rectangle.
class TXJRectangleBuildingGeometry : public TXJFootprintBuildingGeometry {
public:
    TXJRectangleBuildingGeometry();

    double GetArea() const override;
    double GetLength1() const override;
    double GetWidth1() const override;

protected:
    void Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const override;
};

// A rectangle around a court yard.
class TXJCourtYardBuildingGeometry : public TXJFootprintBuildingGeometry {
public:
    TXJCourtYardBuildingGeometry();

    double DepthHor() const { return FDepthHor; }
    double DepthVer() const { return FDepthVer; }
    double GetArea() const override;
    double GetWallsLength(int o) const override;
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetLength2() const override;
    double GetWidth2() const override;

protected:
    void Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const override;
    void ExecuteDerived() override;
    double FDepthHor = 0;
    double FDepthVer = 0;
};

// An H.
class TXJHshapeBuildingGeometry : public TXJFootprintBuildingGeometry {
public:
    TXJHshapeBuildingGeometry();

    double GetArea() const override;
    double GetWallsLength(int o) const override;
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetWidth2() const override;
    double GetEnd1() const override;
    double GetEnd2() const override;
    double GetOffSet1() const override;
    double GetOffSet2() const override;
    double GetOffSet3() const override;

protected:
    void Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const override;
};

// An L.
class TXJLshapeBuildingGeometry : public TXJFootprintBuildingGeometry {
public:
    TXJLshapeBuildingGeometry();

    double GetArea() const override;
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetEnd1() const override;
    double GetEnd2() const override;

protected:
    void Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const override;
};

// An S.
class TXJSshapeBuildingGeometry : public TXJFootprintBuildingGeometry {
public:
    TXJSshapeBuildingGeometry();

    double GetArea() const override;
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetEnd1() const override;
    double GetEnd2() const override;
    double GetOffSet1() const override;
    double GetOffSet2() const override;

protected:
    void Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const override;
};

// A T.
class TXJTshapeBuildingGeometry : public TXJFootprintBuildingGeometry {
public:
    TXJTshapeBuildingGeometry();

    double GetArea() const override;
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetEnd1() const override;
    double GetEnd2() const override;
    double GetOffSet1() const override;

protected:
    void Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const override;
};

// A U.
class TXJUshapeBuildingGeometry : public TXJFootprintBuildingGeometry {
public:
    TXJUshapeBuildingGeometry();

    double GetArea() const override;
    double GetWallsLength(int o) const override;
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetWidth2() const override;
    double GetEnd1() const override;
    double GetEnd2() const override;
    double GetOffSet1() const override;

protected:
    void Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const override;
};

// A W.
class TXJWshapeBuildingGeometry : public TXJFootprintBuildingGeometry {
public:
    TXJWshapeBuildingGeometry();

    double GetArea() const override;
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetEnd1() const override;
    double GetEnd2() const override;
    double GetOffSet1() const override;
    double GetOffSet2() const override;

protected:
    void Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const override;
};

// A Y.
class TXJYshapeBuildingGeometry : public TXJFootprintBuildingGeometry {
public:
    TXJYshapeBuildingGeometry();

    double GetArea() const override;
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetLength2() const override;
    double GetWidth2() const override;
    double GetEnd1() const override;
    double GetEnd2() const override;
    double GetOffSet1() const override;
    double GetOffSet2() const override;
    double GetOffSet3() const override;

protected:
    void Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const override;
};

// A plus sign.
class TXJPlusShapeBuildingGeometry : public TXJFootprintBuildingGeometry {
public:
    TXJPlusShapeBuildingGeometry();

    // Half of what the bars leave beside each other, computed on every read.
    double OffSet11() const { return (GetLength1() - GetEnd1()) / 2; }
    double OffSet22() const { return (GetWidth1() - GetEnd2()) / 2; }
    using TXJCustomBuildingGeometry::Vlist;
    void Vlist(TXJvarList& sl) override;
    double GetArea() const override;
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetEnd1() const override;
    double GetEnd2() const override;

protected:
    void Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const override;
};

// A rectangle with a cut corner.
class TXJCutRectangleBuildingGeometry : public TXJFootprintBuildingGeometry {
public:
    TXJCutRectangleBuildingGeometry();

    // Radians, between the cut and the north-south direction.
    double CutAngle() const { return FCutAngle; }
    double Xoffset() const { return FXoffset; }
    double Yoffset() const { return FYoffset; }
    using TXJCustomBuildingGeometry::Vlist;
    void Vlist(TXJvarList& sl) override;
    double GetArea() const override;
    double GetWallsLength(int o) const override;
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetEnd1() const override;
    double GetEnd2() const override;

protected:
    void Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const override;
    void ExecuteDerived() override;
    double FCutAngle = 0;
    double FXoffset = 0;
    double FYoffset = 0;
};

// A trapeze.
class TXJTrapezeBuildingGeometry : public TXJFootprintBuildingGeometry {
public:
    TXJTrapezeBuildingGeometry();

    // Radians, between the sloped side and the north-south direction.
    double CutAngle() const { return FCutAngle; }
    double YoffsetLeft() const { return FYoffsetLeft; }
    double YoffsetRight() const { return FYoffsetRight; }
    using TXJCustomBuildingGeometry::Vlist;
    void Vlist(TXJvarList& sl) override;
    double GetArea() const override;
    double GetWallsLength(int o) const override;
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetWidth2() const override;

protected:
    void Columns(std::array<double, 6>& X, std::array<double, 6>& Y) const override;
    void ExecuteDerived() override;
    double FCutAngle = 0;
    double FYoffsetLeft = 0;
    double FYoffsetRight = 0;
};
