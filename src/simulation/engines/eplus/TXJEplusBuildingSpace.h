#pragma once
// The building space of EnergyPlus.
#include <memory>

#include "TXJCustomBuildingSpace.h"
#include "TXJGeometricSpace.h"

class TXJCustomBuilding;

class TXJEplusBuildingSpace : public TXJCustomBuildingSpace {
public:
    explicit TXJEplusBuildingSpace(TXJCustomBuilding* cBuilding);
    // A box geometry still bound to this space lets go of it.
    ~TXJEplusBuildingSpace() override;

    // The boxes the building's box geometry laid out for this space; the geometry owns them.
    TXJGeometricSpaces& GeometricSpaces() const { return *FGeometricSpaces; }

    // A plenum: of its type, or drawn as one.
    bool IsEplusPlenum() const;
    // A plenum that a system with return air serves writes no zone equipment of its own.
    bool IsReturnAirPlenum() const;

    using TXJCustomBuildingSpace::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;
    // Without a drawn geometry the building's box geometry lays this space out.
    void AddThermalSpaces() override;
    // The hours of the System Summary over the thermal spaces; 0 without the reader.
    double GetUnderSizingHours(TXJEnergyTransfertMode Mode) const override;
    // Without a drawn geometry, the extent of the boxes (m).
    double GetLength() const override;
    double GetWidth() const override;
    void ExecuteSystem2() override;
    void ExecuteMat() override;

private:
    // The boxes' extent along x (0) or y (1).
    double BoxesExtent(int Axis) const;

    std::unique_ptr<TXJGeometricSpaces> FGeometricSpaces;
};
