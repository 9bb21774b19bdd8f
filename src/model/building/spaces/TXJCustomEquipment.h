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
class TXJCustomEquipments : public TXJObjectList {
public:
    explicit TXJCustomEquipments(TXJCustomBuilding* cBuilding);

    TXJCustomBuilding* Building() const { return FBuilding; }

    TXJCustomEquipment* Items(int i) const;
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
class TXJPools : public TXJCustomEquipments {
public:
    explicit TXJPools(TXJCustomBuilding* cBuilding);

    TXJPool* Items(int i) const;
};

// A list of refrigeration systems.
class TXJCustomRefrigerationEquipments : public TXJCustomEquipments {
public:
    explicit TXJCustomRefrigerationEquipments(TXJCustomBuilding* cBuilding);

    TXJCustomRefrigerationEquipment* Items(int i) const;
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
class TXJRefrigerationEquipmentsList : public TXJObjectListList {
public:
    explicit TXJRefrigerationEquipmentsList(TXJCustomBuilding* cBuilding);

    TXJCustomBuilding* Building() const { return FBuilding; }

    TXJCustomRefrigerationEquipments* Items(int i) const;
    bool IsValid() const;
    void Execute() override;

protected:
    TXJCustomBuilding* FBuilding;
};
