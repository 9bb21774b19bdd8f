#pragma once
// The box geometry of a building without a drawn footprint: each building space bound to it lays out one box
// per thermal space, from the areas and lengths of the description, in a column of its own.
#include "TXJCustomBuildingGeometry.h"

class TXJCustomThermalSpace;
class TXJEplusBuildingSpace;

class TXJKalBuildingGeometry : public TXJCustomBuildingGeometry {
public:
    TXJKalBuildingGeometry();

    // The building space laid out next (not owned); none lays out nothing.
    TXJEplusBuildingSpace* BuildingSpace() const { return FBuildingSpace; }
    void SetBuildingSpace(TXJEplusBuildingSpace* v) { FBuildingSpace = v; }
    // Where the next box goes.
    const rTXJxyzValues& Origin() const { return origin; }

    void Execute() override;
    void GetVertexFromCoefs(const TXJCoefRow& row, rTXJxyzValues& pt) const override;
    void ExecuteGeom() override;
    // The bound building space's area in m²; 0 without one.
    double GetArea() const override;
    void Execute0() override;
    // The building's sums of a geometry without footprint: the per-level tables and the surfaces' extent; the
    // level keeps the extent the boxes gave it.
    void ExecuteSum() override;
    // The building spaces' lists of boxes go with the boxes.
    void ClearAll() override;

private:
    TXJCustomBuildingSurface* AddFloorOrRoof(TXJGeometricSpace& g, TXJEnveloppeSurfaceType t, double x,
                                             TXJThermalSpaceType z);
    void AddWall(TXJGeometricSpace& g, TXJEnveloppeSurfaceType t, int r, const TXJCustomThermalSpace& ts);

    TXJEplusBuildingSpace* FBuildingSpace = nullptr;
    rTXJxyzValues origin{0, 0, 0};
};
