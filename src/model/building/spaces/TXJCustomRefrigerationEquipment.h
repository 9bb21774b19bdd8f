#pragma once
// Refrigeration systems of building spaces: counters and cold rooms, their temperature levels and display
// cabinets.
#include <cstdint>
#include <memory>
#include <string>

#include "TXJCustomEquipment.h"

namespace plat {
class TStringList;
}   // namespace plat
class TXJTemperatureLevels;
class TXJCustomTemperatureLevel;
class TXJDisplayCabinets;
class TXJDisplayCabinet;

// A refrigeration system of a space with its temperature levels.
class TXJCustomRefrigerationEquipment : public TXJCustomEquipment {
public:
    explicit TXJCustomRefrigerationEquipment(TXJCustomBuildingSpace* cBuildingSpace);
    ~TXJCustomRefrigerationEquipment() override;

    TXJTemperatureLevels& TemperatureLevels() const { return *FTemperatureLevels; }
    TXJCondenserType TypeOfCondenser() const { return FTypeOfCondenser; }
    void SetTypeOfCondenser(TXJCondenserType v) { FTypeOfCondenser = v; }
    TXJDischargePressureControl DischargePressureControl() const { return FDischargePressureControl; }
    void SetDischargePressureControl(TXJDischargePressureControl v) { FDischargePressureControl = v; }
    double HeatRecoveryPower() const { return FHeatRecoveryPower; }
    void SetHeatRecoveryPower(double v) { FHeatRecoveryPower = v; }
    TXJHeatRecoveryType HeatRecovery() const { return FHeatRecovery; }
    void SetHeatRecovery(TXJHeatRecoveryType v) { FHeatRecovery = v; }
    TXJRefrCondenserControlType CondenserControl() const { return FCondenserControl; }
    void SetCondenserControl(TXJRefrCondenserControlType v) { FCondenserControl = v; }
    TXJAntiFoggingControlType AntiFogging() const { return FAntiFogging; }
    void SetAntiFogging(TXJAntiFoggingControlType v) { FAntiFogging = v; }

    bool GetEnabled() const override;
    using TXJCustomEquipment::Vlist;
    void Vlist(TXJvarList& sl) override;
    void ExecuteSystem() override;
    virtual TXJCustomTemperatureLevel* NewTemperatureLevel(TXJTemperatureLevelType Type);
    virtual void LoadVarList(const plat::TStringList& sl);
    virtual void ExecuteSys();

protected:
    std::unique_ptr<TXJTemperatureLevels> FTemperatureLevels;
    TXJCondenserType FTypeOfCondenser = rctNone;
    TXJDischargePressureControl FDischargePressureControl = rdpcNone;
    double FHeatRecoveryPower = 0;
    TXJHeatRecoveryType FHeatRecovery = rhrtNone;
    TXJRefrCondenserControlType FCondenserControl = rcctUndefined;
    TXJAntiFoggingControlType FAntiFogging = raftNone;
    double FCondenserFanPowerRatio = 0;
    double FDefrostPowerRatio = 0;
};

// A refrigerated-counter system.
class TXJRefrigeratedCounter : public TXJCustomRefrigerationEquipment {
public:
    explicit TXJRefrigeratedCounter(TXJCustomBuildingSpace* cBuildingSpace);

    using TXJCustomRefrigerationEquipment::Vlist;
    void Vlist(TXJvarList& sl) override;
    TXJCustomTemperatureLevel* NewTemperatureLevel(TXJTemperatureLevelType Type) override;
    void LoadVarList(const plat::TStringList& sl) override;
    void ExecuteSys() override;
};

// A cold-room system.
class TXJColdRoom : public TXJCustomRefrigerationEquipment {
public:
    explicit TXJColdRoom(TXJCustomBuildingSpace* cBuildingSpace);

    using TXJCustomRefrigerationEquipment::Vlist;
    void Vlist(TXJvarList& sl) override;
    TXJCustomTemperatureLevel* NewTemperatureLevel(TXJTemperatureLevelType Type) override;
    void LoadVarList(const plat::TStringList& sl) override;
};

// The temperature levels of a refrigeration system (owned).
class TXJTemperatureLevels : public TXJObjectList {
public:
    explicit TXJTemperatureLevels(TXJCustomEquipment* cEquipment);

    TXJCustomEquipment* Equipment() const { return FEquipment; }

    TXJCustomTemperatureLevel* Items(int i) const;
    void Execute() override;
    using TXJObjectList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    TXJCustomEquipment* FEquipment;
};

// One temperature level of a refrigeration system.
class TXJCustomTemperatureLevel : public TXJObjectOfList {
public:
    explicit TXJCustomTemperatureLevel(TXJTemperatureLevels* cTempLevels);
    ~TXJCustomTemperatureLevel() override;

    TXJTemperatureLevelType typeOf() const { return FtypeOf; }
    void SettypeOf(TXJTemperatureLevelType v) { FtypeOf = v; }
    TXJDefrostingType Defrosting() const { return FDefrosting; }
    void SetDefrosting(TXJDefrostingType v) { FDefrosting = v; }
    TXJDefrostingControlType DefrostControl() const { return FDefrostControl; }
    void SetDefrostControl(TXJDefrostingControlType v) { FDefrostControl = v; }
    double Efficiency() const { return FEfficiency; }
    void SetEfficiency(double v) { FEfficiency = v; }
    bool SubCooling() const { return FSubCooling; }
    void SetSubCooling(bool v) { FSubCooling = v; }
    bool LightingRegulation() const { return FLightingRegulation; }
    void SetLightingRegulation(bool v) { FLightingRegulation = v; }
    TXJDisplayCabinets& DisplayCabinets() const { return *FDisplayCabinets; }

    bool GetEnabled() const override;
    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;
    std::int32_t GetRefNo() const override;

protected:
    TXJTemperatureLevels* FTempLevels;
    TXJTemperatureLevelType FtypeOf = rtlNone;
    TXJDefrostingType FDefrosting = rdftNone;
    TXJDefrostingControlType FDefrostControl = rdfcNone;
    double FEfficiency = 0;
    bool FSubCooling = false;
    bool FLightingRegulation = false;
    double FAmbientTemperature = 0;
    std::unique_ptr<TXJDisplayCabinets> FDisplayCabinets;
};

// A temperature level of a refrigerated counter.
class TXJTemperatureLevelCounter : public TXJCustomTemperatureLevel {
public:
    explicit TXJTemperatureLevelCounter(TXJTemperatureLevels* cTempLevels);

    using TXJCustomTemperatureLevel::Vlist;
    void Vlist(TXJvarList& sl) override;
};

// A temperature level of a cold room.
class TXJTemperatureLevelColdRoom : public TXJCustomTemperatureLevel {
public:
    explicit TXJTemperatureLevelColdRoom(TXJTemperatureLevels* cTempLevels);

    double Area() const { return Farea; }
    double AreaLighting() const { return FAreaLighting; }
    double AreaVentilation() const { return FAreaVentilation; }

    void SetArea(double Value);
    void SetAreaLighting(double Value);
    void SetAreaVentilation(double Value);
    bool GetEnabled() const override;
    using TXJCustomTemperatureLevel::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    double Farea = 0;
    double FAreaLighting = 0;
    double FAreaVentilation = 0;
};

// The display cabinets of a temperature level (owned).
class TXJDisplayCabinets : public TXJObjectList {
public:
    explicit TXJDisplayCabinets(TXJCustomTemperatureLevel* cTempLevel);

    TXJCustomTemperatureLevel* TempLevel() const { return FTempLevel; }

    TXJDisplayCabinet* Items(int i) const;
    void Execute() override;
    using TXJObjectList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    TXJCustomTemperatureLevel* FTempLevel;
};

// A display cabinet.
class TXJDisplayCabinet : public TXJObjectOfList {
public:
    explicit TXJDisplayCabinet(TXJDisplayCabinets* cCabinets);

    TXJDisplayCabinetType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJDisplayCabinetType v) { FTypeOf = v; }
    double Length() const { return FLength; }
    void SetLength(double v) { FLength = v; }
    double Ventilation() const { return FVentilation; }
    void SetVentilation(double v) { FVentilation = v; }
    double Lighting() const { return FLighting; }
    void SetLighting(double v) { FLighting = v; }
    double AntiFogging() const { return FAntiFogging; }
    void SetAntiFogging(double v) { FAntiFogging = v; }

    bool GetEnabled() const override;
    std::string GetTag() const override;
    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    TXJDisplayCabinetType FTypeOf = rdtUndefined;
    double FLength = 0;
    double FVentilation = 0;
    double FLighting = 0;
    double FAntiFogging = 0;
    TXJDisplayCabinets* FCabinets;
    double FLoad = 0;
};
