#pragma once
// The central plant of a building.
#include <array>
#include <memory>
#include <string>

#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

namespace plat {
class TStringList;
}   // namespace plat
class TXJCustomBuilding;
class TXJBoilers;
class TXJChillers;
class TXJPlantEquipmentsList;
class TXJHeatRejections;
class TXJBoiler;
class TXJChiller;
class TXJCustomWaterLoop;
class TXJCoolingTower;
class TXJGeothermalExchange;

// The central plant of a building: two hot-water and two low-temperature boilers, five chillers, a cooling
// tower and a ground exchanger, all disabled until the conversion fills them.
// Equipment created per type: none, 2 boilers, 4 chillers.
inline constexpr std::array<int, 3> PlantEquipmentCounts{0, 2, 4};

class TXJCustomPlant : public TXJObject {
public:
    explicit TXJCustomPlant(TXJCustomBuilding* cBuilding);
    ~TXJCustomPlant() override;

    TXJCustomBuilding* Building() const { return FBuilding; }
    TXJBoilers& Boilers() const { return *FBoilers; }
    TXJChillers& Chillers() const { return *FChillers; }
    TXJPlantEquipmentsList& Equipments() const { return *FEquipments; }
    TXJHeatRejections& HeatRejections() const { return *FHeatRejections; }

    static TXJBoiler* NewBoiler(TXJBoilers& List, TXJCustomWaterLoop* Loop, int Number);
    static TXJChiller* NewChiller(TXJChillers& List, TXJCustomWaterLoop* Loop, int Number);
    TXJCoolingTower* GetCoolingTower() const;
    TXJGeothermalExchange* GetGeoThermalExchange() const;
    virtual bool GetNeedFreeChiller() const;
    virtual bool GetNeedHeatRejection(TXJHeatRejectionType Kind) const;
    virtual bool GetNeedDummyChiller() const;
    virtual bool GetNeedCoolingTower() const;
    bool GetNeedGeoThermalExchange() const;
    virtual int GetNbOfEquipmentsVSD(TXJEnergyTransfertMode Mode) const;
    virtual double GetSimulatedLoopPumpRatedFlowRate(TXJWaterLoopType LoopType) const;
    virtual void ExecuteExpanded();
    virtual void Execute0();
    bool GetIsAutoSize() const;
    double GetSimulatedBoilersCapacity(TXJElectricalOrFuel Group) const;
    double GetSimulatedBoilersCapacityRatio(int Group) const;
    bool GetNeedAutoSizing() const;
    bool GetIsValid();
    // The same verdict without messages and without disabling equipment (the dumps).
    bool PeekIsValid() const;
    void AddLogic();
    void InitVar();
    void LoadVarList(const plat::TStringList& sl);
    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    TXJCustomBuilding* FBuilding;
    std::unique_ptr<TXJBoilers> FBoilers;
    std::unique_ptr<TXJChillers> FChillers;
    std::unique_ptr<TXJPlantEquipmentsList> FEquipments;
    std::unique_ptr<TXJHeatRejections> FHeatRejections;
};

// The number of a fuel meter value (M1 natural gas, M2 propane, M3 fuel oil): its last character, 1 to 3;
// EConvertError for anything else.
int MeterDigit(const std::string& Meter);
