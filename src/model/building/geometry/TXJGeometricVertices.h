#pragma once
// Polygons of the drawn geometry: one edge per vertex, the polygon that derives its world placement, extents,
// area and point lists from them, the level outline and a geometry's list of them, and the outline finder that
// chains loose edges.
//
// Lengths in metres, angles in degrees unless the name ends in Rad; x east, y north, z up. Horizontal
// polygons run counter-clockwise seen from above.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "XJ.Geometry.h"
#include "XJ.basics.h"

class TXJCustomBuildingGeometry;
class TXJGeometricSpace;
class TXJCustomBuildingSurface;
class TXJGeometricVertices;

// One vertex of a polygon with the edge that leaves it.
class TXJGeometricVertice : public TXJObjectOfList {
public:
    // A loose edge when cVertices is absent: its world edge is its own edge.
    explicit TXJGeometricVertice(TXJGeometricVertices* cVertices = nullptr);

    rTXJverticesValues Pt;   // the edge in the polygon's own coordinates
    rTXJverticesValues PtAbs;   // the same in world coordinates

    TXJGeometricVertices* Vertices() const { return FVertices; }
    TXJCustomBuildingGeometry* Geometry() const { return FGeometry; }
    TXJGeometricSpace* GeometricSpace() const { return FGeometricSpace; }
    bool AzimuthIs45() const { return FAzimuthIs45; }
    double Azimuth() const { return FAzimuth; }
    double AzimuthRad() const { return FAzimuthRad; }
    double Azimuth360() const { return FAzimuth360; }
    double Inclinaison() const { return FInclinaison; }
    double InclinaisonRad() const { return FInclinaisonRad; }
    double Module() const { return FModule; }
    double ModuleXY() const { return FModuleXY; }
    const std::string& ModuleFmt() const { return FModuleFmt; }

    // The edge ends at pt2; then derived.
    void ExecuteSum(const rTXJxyzValues& pt2);
    // World edge, lengths, bearing and slope from Pt.Start and Pt.Zend.
    void ExecuteSum();

    // Position in the polygon, from 1.
    std::int32_t GetRefNo() const override;
    std::string GetTag() const override;
    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;

private:
    TXJGeometricVertices* FVertices;
    TXJCustomBuildingGeometry* FGeometry = nullptr;
    TXJGeometricSpace* FGeometricSpace = nullptr;
    double FModule = 0;
    double FModuleXY = 0;
    double FAzimuth = 0;
    double FAzimuthRad = 0;
    double FAzimuth360 = 0;
    bool FAzimuthIs45 = true;
    double FInclinaison = 0;
    double FInclinaisonRad = 0;
    std::string FModuleFmt;
};

// A polygon of vertices (owned), placed in the world by its origin, its rotation and the geometry.
class TXJGeometricVertices : public TXJTypedList<TXJGeometricVertice> {
public:
    TXJGeometricVertices(TXJCustomBuildingGeometry* cGeometry, TXJGeometricSpace* cGeometricSpace,
                         TXJCustomBuildingSurface* cBuildingSurface, const std::string& cTitle);

    aTXJxyzValues Points;   // raw points; the first NbPoints count
    rTXJxyzValues Origin;
    rTXJxyzValues Centroid;
    rTXJxyzValues CentroidAbs;
    rTXJxyzValues Vmin;
    rTXJxyzValues Vmax;
    rTXJxyzValues Delta;
    rTXJxyzValues VminAbs;
    rTXJxyzValues VmaxAbs;
    aTXJxyzValues PerimeterPt;
    std::vector<int> PerimPtIn;   // -1 a true corner, 0 on a neighbour, 1 between the neighbours
    aTXJxyzValues Points22;
    rTXJxyzValues Origin22;
    aTXJxyzValues PointsEP;

    TXJCustomBuildingGeometry* Geometry() const { return FGeometry; }
    void SetGeometry(TXJCustomBuildingGeometry* v) { FGeometry = v; }
    TXJGeometricSpace* GeometricSpace() const { return FGeometricSpace; }
    void SetGeometricSpace(TXJGeometricSpace* v) { FGeometricSpace = v; }
    TXJCustomBuildingSurface* BuildingSurface() const { return FBuildingSurface; }
    int NbPoints() const { return FNbPoints; }
    void SetNbPoints(int v);
    double Rotation() const { return FRotation; }
    void SetRotation(double v) { FRotation = v; }
    double Area() const { return FArea; }
    double Perimeter() const { return FPerimeter; }
    bool IsVertical() const { return FIsVertical; }
    bool IsReverse() const { return FIsReverse; }
    double Azimuth22() const { return FAzimuth22; }
    void SetAzimuth22(double v) { FAzimuth22 = v; }
    int NbPointsEP() const { return FNbPointsEP; }

    void AddPoint(const rTXJxyzValues& cValues);
    TXJGeometricVertice* AddNew(const rTXJxyzValues& pt);
    TXJGeometricVertice* AddNew(double x, double y, double z);
    void ClearAll();
    void ExecuteSum();
    bool PointIsInsidePerimeter(double x, double y) const;
    bool PointIsInsidePerimeter(const rTXJxyzValues& pt) const;
    // Index of the first vertex whose world edge joins the two points either way (0.1); -1 when none.
    int FindVerticeNo(const rTXJxyzValues& pt1, const rTXJxyzValues& pt2) const;
    // The same in plan.
    int FindXYverticeNo(const rTXJxyzValues& pt1, const rTXJxyzValues& pt2) const;
    rTXJxyzValues ToAbsolute(const rTXJxyzValues& p) const;

    using TXJObjectList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    // The lines after the items, inside the "*Total*" node.
    void VlistTotal(TXJvarList& sl);

private:
    aTXJxyzValues OwnStarts() const;

    TXJCustomBuildingGeometry* FGeometry;
    TXJGeometricSpace* FGeometricSpace;
    TXJCustomBuildingSurface* FBuildingSurface;
    int FNbPoints = 0;
    double FRotation = 0;
    double FArea = 0;
    double FPerimeter = 0;
    bool FIsVertical = false;
    bool FIsReverse = false;
    double FAzimuth22 = 0;
    int FNbPointsEP = 0;
};

// The outline of one storey: 0 the underground level, from 1 the storeys above ground.
class TXJGeometricLevel : public TXJGeometricVertices {
public:
    TXJGeometricLevel(TXJCustomBuildingGeometry* cGeometry, const std::string& cTitle);

    std::int32_t LevelNo() const { return FLevelNo; }
    void SetLevelNo(std::int32_t v) { FLevelNo = v; }
    bool IsUnderGround() const { return FLevelNo == 0; }

    using TXJGeometricVertices::Vlist;
    void Vlist(TXJvarList& sl) override;

private:
    std::int32_t FLevelNo = 0;
};

// Chains loose edges (owned) into one closed outline.
class TXJVerticesPolygon : public TXJTypedList<TXJGeometricVertice> {
public:
    TXJVerticesPolygon();

    std::vector<std::pair<int, int>> ListPts;   // (edge index, end: 0 start, 1 end) of the last count
    aTXJxyzValues PerimeterXY;
    rTXJxyzValues Origin;

    int NbPoints() const { return FNbPoints; }
    void SetNbPoints(int n);
    double Rotation() const { return FRotation; }
    void SetRotation(double v) { FRotation = v; }

    // A loose edge from ptA to ptB, derived at once.
    TXJGeometricVertice* AddNew(const rTXJxyzValues& ptA, const rTXJxyzValues& ptB);
    void FindPoints(bool ShrinkIt, bool FindOrigin, bool FindMinimum, double Epsilon);

private:
    const rTXJxyzValues& EndPoint(int edge, int end) const;
    int ConnectionCount(int edge, int end, double Epsilon);
    bool IsDuplicate(int a, int b) const;
    void AppendPoint(const rTXJxyzValues& p);

    int FNbPoints = 0;
    double FRotation = 0;
};

// The level outlines of a geometry.
class TXJGeometricLevels : public TXJTypedList<TXJGeometricLevel, TXJObjectListList> {
public:
    TXJGeometricLevels(TXJCustomBuildingGeometry* cGeometry, const std::string& cSuffix);

    TXJCustomBuildingGeometry* Geometry() const { return FGeometry; }
    const std::string& Suffix() const { return FSuffix; }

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
