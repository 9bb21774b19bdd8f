/*
 * Declares a refrigeration model as a three-tier tree: a system owns its temperature levels
 * through a unique_ptr list, and each level owns its display cabinets the same way. Each child
 * keeps a raw pointer back to its parent list, so the parents must outlive the children. Counter
 * and cold-room systems override the NewTemperatureLevel factory and LoadVarList, so the concrete
 * system decides which level class is made. Cabinet values are given per unit of length and scaled
 * by the cabinet's length, and the cabinet list sums them for its level. Vlist and Execute are
 * overridden at each tier.
 */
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
// Forward declarations let the classes name one another before each type is complete, since the
// system, level and list types refer to each other in a cycle.
class TXJTemperatureLevels;
class TXJCustomTemperatureLevel;
class TXJDisplayCabinets;
class TXJDisplayCabinet;

// A refrigeration system of a space with its temperature levels.
class TXJCustomRefrigerationEquipment : public TXJCustomEquipment {
public:
    TXJCustomRefrigerationEquipment(TXJCustomBuildingSpace* cBuildingSpace, const std::string& cTag2,
                                    const std::string& cTagLogic);
    // Declared rather than left implicit, so the unique_ptr member is destroyed at a definition
    // where TXJTemperatureLevels is complete.
    ~TXJCustomRefrigerationEquipment() override;

    // Dereferences FTemperatureLevels with no check, so the list must already exist when this is
    // called.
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
    double CondenserFanPowerRatio() const { return FCondenserFanPowerRatio; }
    // These two ratios have getters only, so only this class and its subclasses can change them.
    double DefrostPowerRatio() const { return FDefrostPowerRatio; }

    bool IsDoe() const;
    TXJCalculationType CalculationType() const;
    // A variable of the building library ("V.BUILDING"); -1 when it lacks it.
    double Var(const std::string& Name, int Index) const;
    std::string VarText(const std::string& Name, int Index) const;
    std::string VarLine(const std::string& Name) const;

    double HeatRecPower() const;
    bool HasWaterCooledCondenser() const;
    double GetCondenserTemp() const;
    std::string CondenserKeyword() const;
    // Writing the keyword makes the control two-speed for good; the peek leaves the system as it is.
    std::string CondenserControlKeyword();
    std::string PeekCondenserControlKeyword() const;
    std::string SetPointControlKeyword() const;
    double GetAntiSweatLimit(int HiLo) const;

    bool GetEnabled() const override;
    using TXJCustomEquipment::Vlist;
    void Vlist(TXJvarList& sl) override;
    void ExecuteSystem() override;
    // Virtual factory for one level of the given type; counters and cold rooms override it to
    // build their own level classes.
    virtual TXJCustomTemperatureLevel* NewTemperatureLevel(TXJTemperatureLevelType Type);
    virtual void LoadVarList(const plat::TStringList& sl);
    // Overridden by the counter but not by the cold room, which keeps this version.
    virtual void ExecuteSys();
    void ExecuteSchedules();

protected:
    void VlistSystem(TXJvarList& sl);

    // Owns the level list, so the levels are destroyed with the system.
    std::unique_ptr<TXJTemperatureLevels> FTemperatureLevels;
    // All enum fields start at their None or Undefined value and all numbers at zero, until they
    // are loaded or set.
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
    // Takes only the space, so it must pass its own two tag strings to the base constructor, which
    // is the only one declared.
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
    // Like the counter, it must supply the tags, since the base has no other constructor.
    explicit TXJColdRoom(TXJCustomBuildingSpace* cBuildingSpace);

    using TXJCustomRefrigerationEquipment::Vlist;
    void Vlist(TXJvarList& sl) override;
    TXJCustomTemperatureLevel* NewTemperatureLevel(TXJTemperatureLevelType Type) override;
    void LoadVarList(const plat::TStringList& sl) override;
};

// The temperature levels of a refrigeration system (owned).
class TXJTemperatureLevels : public TXJTypedList<TXJCustomTemperatureLevel> {
public:
    // The owning equipment is kept as the general TXJCustomEquipment type; System on a level gives
    // the refrigeration-typed view.
    explicit TXJTemperatureLevels(TXJCustomEquipment* cEquipment);

    TXJCustomEquipment* Equipment() const { return FEquipment; }

    // Position n - 1 for n from 1 to the count; none otherwise.
    TXJCustomTemperatureLevel* LevelByNumber(int n) const;
    double GetTotalPower() const;
    double GetTotalPowerCOP() const;
    double GetCondenserFanPower() const;
    double GetCondenserPumpPower() const;
    bool GetHasHotGasDefrosting() const;
    bool GetNeedFunction() const;
    bool GetNeedLightingSchedule() const;
    void Execute() override;
    using TXJObjectList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    // Not owned; it points at the system that holds this list.
    TXJCustomEquipment* FEquipment;
};

// One temperature level of a refrigeration system.
class TXJCustomTemperatureLevel : public TXJObjectOfList {
public:
    explicit TXJCustomTemperatureLevel(TXJTemperatureLevels* cTempLevels);
    // Declared so that the owned cabinet list is destroyed at a definition where
    // TXJDisplayCabinets is complete.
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
    // Dereferences FDisplayCabinets without a check, so it must have been created before the call.
    TXJDisplayCabinets& DisplayCabinets() const { return *FDisplayCabinets; }
    double AmbientTemperature() const { return FAmbientTemperature; }
    TXJTemperatureLevels* TempLevels() const { return FTempLevels; }
    // Reaches the owning system through the level's list rather than through a field of its own.
    TXJCustomRefrigerationEquipment* System() const;

    // The load per unit of length is given explicitly here, unlike the overload below.
    TXJDisplayCabinet* NewCabinet(TXJDisplayCabinetType cType, double cLen, double cVen, double cLig, double cAFo,
                                  double cLoad);
    // The load is the project's constant of the class.
    TXJDisplayCabinet* NewCabinet(TXJDisplayCabinetType cType, double cLen, double cVen, double cLig, double cAFo);

    double GetLoadValue() const;
    double GetLightingValue() const;
    double GetVentilationValue() const;
    double GetAntiFoggingValue() const;
    double GetAuxiliairyPower() const;
    double GetTotalPower() const;
    double GetTotalPowerW() const;
    double GetEnergyEfficiencyRatio() const;
    double GetCOP() const;
    double GetTotalPowerRecup() const;
    double GetCondenserFanPower() const;
    double GetDefrostRatio() const;
    bool DefrostWithTermination() const;
    bool GetHaveDefrost() const;
    bool GetNeedLightingSchedule() const;
    double GetNoLightingRatio() const;
    double GetAntiFoggingRatio() const;
    double GetEvapTemp() const;
    double GetDischargeTemp() const;
    bool GetHTrecUnit() const;
    std::string Name() const;
    std::string DefrostKeyword() const;
    std::string DefrostControlKeyword() const;

    bool GetEnabled() const override;
    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;
    std::int32_t GetRefNo() const override;

protected:
    // Back-pointer to the list that holds this level; the list owns the level, not the reverse.
    TXJTemperatureLevels* FTempLevels;
    TXJTemperatureLevelType FtypeOf = rtlNone;
    TXJDefrostingType FDefrosting = rdftNone;
    TXJDefrostingControlType FDefrostControl = rdfcNone;
    double FEfficiency = 0;
    bool FSubCooling = false;
    bool FLightingRegulation = false;
    double FAmbientTemperature = 0;
    // Owns the cabinets, so they are destroyed with the level.
    std::unique_ptr<TXJDisplayCabinets> FDisplayCabinets;

    void VlistLevel(TXJvarList& sl);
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

    // The three areas feed Recompute, which rebuilds the room's cabinet from them.
    double Area() const { return Farea; }
    double AreaLighting() const { return FAreaLighting; }
    double AreaVentilation() const { return FAreaVentilation; }

    // These setters are defined out of line, unlike the plain inline setters of the other classes.
    void SetArea(double Value);
    void SetAreaLighting(double Value);
    void SetAreaVentilation(double Value);
    // The room's cabinet from its areas and the library's pairs by level type.
    void Recompute();
    bool GetEnabled() const override;
    using TXJCustomTemperatureLevel::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    // All three areas start at zero until they are set.
    double Farea = 0;
    double FAreaLighting = 0;
    double FAreaVentilation = 0;
};

// The display cabinets of a temperature level (owned).
class TXJDisplayCabinets : public TXJTypedList<TXJDisplayCabinet> {
public:
    // Each cabinet list is bound to one level when it is built.
    explicit TXJDisplayCabinets(TXJCustomTemperatureLevel* cTempLevel);

    TXJCustomTemperatureLevel* TempLevel() const { return FTempLevel; }

    // Sums over the enabled cabinets of their values per unit of length.
    double Load() const;
    double LoadW() const;
    double Ventilation() const;
    double Lighting() const;
    double AntiFogging() const;
    double TotalCapacity() const;
    void Execute() override;
    using TXJObjectList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    // Not owned; it points at the level that holds this list.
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
    double Load() const { return FLoad; }
    void SetLoad(double v) { FLoad = v; }
    TXJDisplayCabinets* Cabinets() const { return FCabinets; }
    // Lets the back-pointer be changed after construction.
    void SetCabinets(TXJDisplayCabinets* v) { FCabinets = v; }

    double LoadW() const;
    double TotalCapacity() const;
    // The Cab values scale the per-length figures by FLength; for example, length 2.5 and load 300
    // give CabLoad 750.
    double CabLoad() const { return FLength * FLoad; }
    double CabVentilation() const { return FVentilation * FLength; }
    double CabLighting() const { return FLength * FLighting; }
    double CabAntiFogging() const { return FLength * FAntiFogging; }
    // Multiplies the per-length capacity from TotalCapacity by the length, the same way CabLoadW
    // scales LoadW.
    double CabTotalCapacity() const { return TotalCapacity() * FLength; }
    double CabLoadW() const { return LoadW() * FLength; }
    double DefrostPower() const;
    std::string AntiFoggingHeaterPower() const;
    std::string LightingSchedule() const;
    std::string Name() const;

    bool GetEnabled() const override;
    std::string GetTag() const override;
    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    // The type starts Undefined and the per-length values start at zero, so a new cabinet adds
    // nothing to the sums until it is set.
    TXJDisplayCabinetType FTypeOf = rdtUndefined;
    double FLength = 0;
    double FVentilation = 0;
    double FLighting = 0;
    double FAntiFogging = 0;
    // Has no default initializer, unlike the other fields; it points at the list that owns this
    // cabinet.
    TXJDisplayCabinets* FCabinets;
    double FLoad = 0;
};
