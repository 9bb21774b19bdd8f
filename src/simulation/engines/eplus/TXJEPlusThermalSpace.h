#pragma once
// The thermal space and thermal zone of EnergyPlus.
#include <string>

#include "TXJCustomThermalSpace.h"

class TXJCustomBuildingSpace;

// The thermal space of EnergyPlus: areas in m², lengths in m, resistances in m²·K/W, loads in W.
class TXJEPlusThermalSpace : public TXJCustomThermalSpace {
public:
    TXJEPlusThermalSpace();

    double GetArea() const override;
    double GetAreaIP() const override;
    double GetfloorMaterialRes() const override;
    double GetHeight() const override;
    double GetLengthIP() const override;
    double GetOutsideWindowsArea(TXJOrientation Orientation) const override;
    double GetOutsideWallsArea(TXJOrientation Orientation) const override;
    double GetPerimeterResistance() const override;
    double GetRoofArea() const override;
    double GetRoofDim() const override;
    // BTU/h from the design zone loads of the engine's ".eio"; 0 without them.
    double GetSimulatedPeakLoad(TXJEnergyTransfertMode Mode) const override;
    std::string GetTag2() const override;
    std::string GetTagSystems() const override;
    double GetUnderGroundArea() const override;
    double GetWallHeight() const override;
    double GetWallLengthDir(TXJOrientation Orientation) const override;
    double GetWidthIP() const override;
    double GetSoilFloorArea() const override;
    void ExecuteLoad() override;
    void ExecuteSystem() override;

private:
    bool InPlenum() const;
    double RoofAreaIP() const;
    void ExecuteCooking(double Ratio);
    void ExecuteProcess(double Ratio);
};

// The thermal zone of EnergyPlus: the zoning zone as it stands, made for an EnergyPlus space.
class TXJEplusThermalZone : public TXJCustomThermalZone {
public:
    TXJEplusThermalZone(TXJCustomBuildingSpace* cBuildingSpace, TXJOrientation cTypeOf);
};
