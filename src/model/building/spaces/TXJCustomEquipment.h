#pragma once
// Equipment attached to building spaces and served by their HVAC systems: pools and the lists of
// refrigeration systems.
#include <string>

#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

class TXJCustomBuilding;
class TXJCustomBuildingSpace;
class TXJHvacCustomSystem;
class TXJCustomRefrigerationEquipment;
class TXJRefrigeratedCounter;
class TXJColdRoom;
class TXJCustomThermalSpace;

// Equipment of a building space, served by the space's HVAC system.
class TXJCustomEquipment : public TXJObjectOfList {
public:
    explicit TXJCustomEquipment(TXJCustomBuildingSpace* cBuildingSpace);

    const std::string& Tag2() const { return Ftag2; }
    TXJCustomBuildingSpace* BuildingSpace() const { return FBuildingSpace; }
    void SetBuildingSpace(TXJCustomBuildingSpace* v) { FBuildingSpace = v; }
    TXJDehumificatorType TypeOfDehum() const { return FTypeOfDehum; }
    void SetTypeOfDehum(TXJDehumificatorType v) { FTypeOfDehum = v; }

    TXJHvacCustomSystem* HvacSystem() const;
    // The system's tag; empty without system.
    std::string HvacSystemTag() const;
    // The first thermal space of the space; none when it has none.
    TXJCustomThermalSpace* ThermalSpace() const;
    // The load tag of that thermal space; empty without.
    std::string ThermalSpaceTag() const;
    std::string Name() const;
    bool GetEnabled() const override;
    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;
    virtual void ExecuteLoad();
    virtual void ExecuteSystem();

protected:
    std::string Ftag2;
    TXJCustomBuildingSpace* FBuildingSpace;
    TXJDehumificatorType FTypeOfDehum = dhtUndefined;
};

// A swimming pool of a space.
class TXJPool : public TXJCustomEquipment {
public:
    explicit TXJPool(TXJCustomBuildingSpace* cBuildingSpace);

    double Area() const { return FArea; }
    void SetArea(double v) { FArea = v; }
    double multFactor() const { return FmultFactor; }
    void SetmultFactor(double v) { FmultFactor = v; }
    double deltaT() const { return FdeltaT; }
    void SetdeltaT(double v) { FdeltaT = v; }
    double Efficiency() const { return FEfficiency; }
    void SetEfficiency(double v) { FEfficiency = v; }
    double DesignValue() const { return FDesignValue; }
    void SetDesignValue(double v) { FDesignValue = v; }

    double GetDesignLevel() const { return FArea * FDesignValue; }
    // The space's outside air over the system's ventilation flow, at most 1.
    double GetRatioOA() const;

    bool GetEnabled() const override;
    using TXJCustomEquipment::Vlist;
    void Vlist(TXJvarList& sl) override;
    void ExecuteLoad() override;
    void ExecuteSystem() override;

protected:
    double FArea = 0;
    double FmultFactor = 0;
    double FdeltaT = 0;
    double FEfficiency = 0;
    double FDesignValue = 0;
};

// An owning list of equipment.
class TXJCustomEquipments : public TXJTypedList<TXJCustomEquipment> {
public:
    explicit TXJCustomEquipments(TXJCustomBuilding* cBuilding);

    TXJCustomBuilding* Building() const { return FBuilding; }

    bool GetEnabledItems() const;
    virtual TXJCustomEquipment* EquipmentOfSpace(const TXJCustomBuildingSpace* Space) const;
    virtual TXJCustomEquipment* EquipmentOfSystem(const TXJHvacCustomSystem* System) const;
    // The writing of the equipment of that space, of that system, when there is one.
    void ExecuteLoad(const TXJCustomBuildingSpace* Space) const;
    void ExecuteSystem(const TXJHvacCustomSystem* System) const;

protected:
    TXJCustomBuilding* FBuilding;
};

// The pools of a building.
class TXJPools : public TXJTypedList<TXJPool, TXJCustomEquipments> {
public:
    explicit TXJPools(TXJCustomBuilding* cBuilding);

    TXJPool* PoolOfSystem(const TXJHvacCustomSystem* System) const;
};

// A list of refrigeration systems.
class TXJCustomRefrigerationEquipments : public TXJTypedList<TXJCustomRefrigerationEquipment, TXJCustomEquipments> {
public:
    explicit TXJCustomRefrigerationEquipments(TXJCustomBuilding* cBuilding);
};

// The refrigerated counters of a building.
class TXJRefrigeratedCounters : public TXJCustomRefrigerationEquipments {
public:
    explicit TXJRefrigeratedCounters(TXJCustomBuilding* cBuilding);

    TXJRefrigeratedCounter* CounterOfSpace(const TXJCustomBuildingSpace* Space) const;
    TXJRefrigeratedCounter* CounterOfSystem(const TXJHvacCustomSystem* System) const;
};

// The cold rooms of a building.
class TXJColdRooms : public TXJCustomRefrigerationEquipments {
public:
    explicit TXJColdRooms(TXJCustomBuilding* cBuilding);

    TXJColdRoom* ColdRoomOfSpace(const TXJCustomBuildingSpace* Space) const;
    TXJColdRoom* ColdRoomOfSystem(const TXJHvacCustomSystem* System) const;
};

// The refrigeration lists of a building (counters, cold rooms); it does not own them once the building says so.
class TXJRefrigerationEquipmentsList : public TXJTypedList<TXJCustomRefrigerationEquipments, TXJObjectListList> {
public:
    explicit TXJRefrigerationEquipmentsList(TXJCustomBuilding* cBuilding);

    TXJCustomBuilding* Building() const { return FBuilding; }

    bool IsValid() const;
    void Execute() override;

protected:
    TXJCustomBuilding* FBuilding;
};
