#pragma once
// Heat pumps of a building and their lists.
#include <array>
#include <cstdint>
#include <string>

#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

class TXJCustomBuilding;
class TXJHeatPumps;

// One heat pump of a building; its number within its kind list is the object's RefNo.
class TXJHeatPump : public TXJObjectOfList {
public:
    TXJHeatPump(TXJHeatPumps* cHeatPumps, TXJHeatPumpType cTypeOf, TXJEnergyTransfertMode cMode);

    TXJHeatPumps* HeatPumps() const { return FHeatPumps; }
    void SetHeatPumps(TXJHeatPumps* v) { FHeatPumps = v; }
    TXJEnergyTransfertMode Mode() const { return FMode; }
    void SetMode(TXJEnergyTransfertMode v) { FMode = v; }
    TXJHeatPumpType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJHeatPumpType v) { FTypeOf = v; }
    double RatedCapacity() const { return FRatedCapacity; }
    void SetRatedCapacity(double v) { FRatedCapacity = v; }
    double RatedPower() const { return FRatedPower; }
    void SetRatedPower(double v) { FRatedPower = v; }

    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    TXJHeatPumps* FHeatPumps;
    TXJEnergyTransfertMode FMode;
    TXJHeatPumpType FTypeOf;
    double FRatedCapacity = 0;
    double FRatedPower = 0;
    std::array<double, 5> FQLoadOrCapCoeff = {};
    std::array<double, 5> FPowerCoeff = {};
    std::array<double, 6> FSensCoeff = {};
    std::array<std::string, 5> FSvalue;
    std::array<double, 5> FFvalue = {};
    std::array<std::int32_t, 5> FIvalue = {};
    std::int32_t FSnb = 0;
    std::int32_t FInb = 0;
    std::int32_t FFnb = 0;
    std::int32_t FPnb = 0;
    double FRatedSensCap = 0;
};

// A list of heat pumps: the building's own list owns them; the kind lists only refer to them.
class TXJHeatPumps : public TXJObjectList {
public:
    TXJHeatPumps(TXJCustomBuilding* cBuilding, TXJHeatPumpType cTypeOf, TXJEnergyTransfertMode cMode);

    TXJCustomBuilding* Building() const { return FBuilding; }
    TXJEnergyTransfertMode Mode() const { return FMode; }
    TXJHeatPumpType TypeOf() const { return FTypeOf; }
    std::int32_t NumberOf(int Kind) const { return FNumberOf.at(static_cast<std::size_t>(Kind)); }
    void SetNumberOf(int Kind, std::int32_t v) { FNumberOf.at(static_cast<std::size_t>(Kind)) = v; }

    TXJHeatPump* Items(int i) const;
    void Execute() override;
    using TXJObjectList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    TXJCustomBuilding* FBuilding;
    TXJEnergyTransfertMode FMode;
    TXJHeatPumpType FTypeOf;
    std::array<double, 2> FRequiredPower = {};
    std::array<double, 2> FCOP = {};
    double FSourceFlowRate = 0;
    double FLoadFlowRate = 0;
    std::array<std::int32_t, 2> FNumberOf = {};
    std::array<std::array<std::int32_t, 10>, 2> FIndexOfSelected = {};
    std::array<double, 2> FHpPower = {};
    double FNominalWaterFlowRate = 0;
    std::int32_t FWellTypeOf = 0;
    std::array<double, 4> FWellLength = {};
    std::array<double, 4> FWellMaxFlowRate = {};
    double FRatedWaterFlowRate = 0;
    double FRatedAirFlowRate = 0;
    double FRatedSensibleCapacity = 0;
    double FAirVolFlowRate = 0;
    double FNominalAirFlowRate = 0;
    double FNominalCOP = 0;
};
