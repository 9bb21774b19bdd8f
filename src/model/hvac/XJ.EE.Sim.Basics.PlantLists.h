#pragma once
// Plant equipment lists: boilers, chillers and the list of both.
#include <string>

#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

class TXJCustomPlant;

// A list of plant equipment of one type (owned).
class TXJCustomPlantEquipments : public TXJTypedList<TXJPlantEquipment> {
public:
    TXJCustomPlantEquipments(TXJPlantEquipmentType cTypeOf, TXJCustomPlant* cPlant, const std::string& SufLogic);

    TXJPlantEquipmentType TypeOf() const { return FTypeOf; }
    TXJCustomPlant* Plant() const { return FPlant; }
    double SizingRatio() const { return FSizingRatio; }
    void SetSizingRatio(double v) { FSizingRatio = v; }
    double AutoSizedCapacity() const { return FAutoSizedCapacity; }
    void SetAutoSizedCapacity(double v) { FAutoSizedCapacity = v; }
    TXJStartStopPumpControlType WaterPumpControl() const { return FWaterPumpControl; }
    void SetWaterPumpControl(TXJStartStopPumpControlType v) { FWaterPumpControl = v; }
    double ThrottlingRange() const { return FThrottlingRange; }
    void SetThrottlingRange(double v) { FThrottlingRange = v; }
    double AirCondenserTemp() const { return FAirCondenserTemp; }
    void SetAirCondenserTemp(double v) { FAirCondenserTemp = v; }

    TXJEnergyTransfertMode TypeOfETM() const { return FTypeOfETM; }

    TXJPlantEquipment* ItemByXMLID(const std::string& XMLID) const;
    bool HasEnabledOnLoopType(TXJWaterLoopType LoopType) const;
    int GetNbEnabled() const;
    double GetTotalSizing() const;
    int GetTotalQuantity() const;
    int GetTotalQuantityVSD() const;
    // Some equipment, enabled or not, is sized by the engine.
    bool AutoSize() const;
    double GetMeanTemperature() const;
    bool GetIsEnabled() const;
    bool IsValid() const;
    void AddLogic();
    // The load assignment: the order in which the engine starts the units, by priority.
    void ExecuteLA();
    using TXJObjectList::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

private:
    void ExecuteLADoe2();
    void ExecuteLAEplus();
    void ExecuteLADoe22();

protected:
    TXJPlantEquipmentType FTypeOf;
    TXJStartStopPumpControlType FWaterPumpControl = sspcUndefined;
    TXJCustomPlant* FPlant;
    double FAirCondenserTemp = 0;
    double FThrottlingRange = 0;
    double FSizingRatio = 1.0;
    TXJEnergyTransfertMode FTypeOfETM = etmHeating;
    double FAutoSizedCapacity = 0;
};

// The boilers of a plant.
class TXJBoilers : public TXJTypedList<TXJBoiler, TXJCustomPlantEquipments> {
public:
    TXJBoilers(TXJCustomPlant* cPlant, const std::string& SufLogic);
};

// The chillers of a plant.
class TXJChillers : public TXJTypedList<TXJChiller, TXJCustomPlantEquipments> {
public:
    explicit TXJChillers(TXJCustomPlant* cPlant);
};

// The boiler and chiller lists of a plant (not owned).
class TXJPlantEquipmentsList : public TXJTypedList<TXJCustomPlantEquipments, TXJObjectListList> {
public:
    explicit TXJPlantEquipmentsList(TXJCustomPlant* cPlant);

    TXJCustomPlant* Plant() const { return FPlant; }

    // The list of that mode, none otherwise.
    TXJCustomPlantEquipments* ListOfMode(TXJEnergyTransfertMode Mode) const;
    void AddLogic();
    void ExecuteLA();
    bool IsValid() const;
    bool HaveGeothermy() const;
    using TXJObjectListList::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    TXJCustomPlant* FPlant;
};
