#pragma once
// Heating items of a heating specification (ventilation, terminal, baseboard, preheat, humidifier) and the
// energy source each item and each piece of plant equipment draws on.
#include <memory>
#include <string>

#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

class TXJCustomBuilding;
class TXJCustomHeating;
class TXJHvacCustomSpec;
class TXJHvacCustomSystem;
class TXJCustomWaterLoop;
class TXJSimulatedHvacSystem;

// The energy source of a heating item or of a piece of plant equipment.
class TXJCustomSource : public TXJObject {
public:
    TXJCustomSource(TXJCustomHeating* cHeating, const std::string& cTag);
    explicit TXJCustomSource(const std::string& cTag, TXJCustomBuilding* cBuilding = nullptr,
                             TXJCustomHeating* cHeating = nullptr);

    // The stored power when the source is enabled, else 0.
    double NominalPower() const { return Enabled() ? FNominalPower : 0; }
    double PeekNominalPower() const { return FNominalPower; }
    void SetNominalPower(double v) { FNominalPower = v; }
    TXJHeatingSource TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJHeatingSource v) { FTypeOf = v; }
    // 0 without heating type, 1 for electricity or a fuel the project takes at 100 %, else the entered one.
    double FuelEfficiency() const;
    double PeekFuelEfficiency() const { return FFuelEfficiency; }
    void SetFuelEfficiency(double v) { FFuelEfficiency = v; }
    TXJCustomHeating* Heating() const { return FHeating; }
    // The building given, else the building of the item's system.
    TXJCustomBuilding* Building() const;
    void SetBuilding(TXJCustomBuilding* v) { FBuilding = v; }

    bool GetEnabled() const override { return FTypeOf != hsNone; }
    bool IsFuel() const { return FTypeOf == hsNaturalGas || FTypeOf == hsPropane || FTypeOf == hsMazoutOil; }
    bool IsHotWater() const;
    TXJHeatingType HeatType() const { return HeatingSourceToHeatingType(FTypeOf); }
    // The building's hot-water or low-temperature loop of a hot-water source.
    TXJCustomWaterLoop* Loop() const;
    std::string LoopName() const;
    // A hot-water source of an item takes the type of the rule's boiler source.
    TXJMnecbHeatingSource MnecbType() const;
    virtual bool MustHave100pcEfficiency() const;
    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    double FNominalPower = 0;
    TXJHeatingSource FTypeOf = hsNone;
    double FFuelEfficiency = 0;
    TXJCustomHeating* FHeating;
    TXJCustomBuilding* FBuilding = nullptr;
};

// One heating item of a heating specification.
class TXJCustomHeating : public TXJObjectOfList {
public:
    TXJCustomHeating(TXJHvacCustomSpec* cHeatingSystem, TXJHeatingItemType cTypeOf, const std::string& cTagPrefix,
                     TXJLoopUtilizationType cTypeOfLoop);
    ~TXJCustomHeating() override;

    TXJHeatingItemType TypeOf() const { return FtypeOf; }
    double AjustmentFactor() const { return FAjustmentFactor; }
    void SetAjustmentFactor(double v) { FAjustmentFactor = v; }
    TXJCustomSource& Source() const { return *FSource; }
    TXJHvacCustomSpec* HeatingSystem() const { return FHeatingSystem; }
    TXJLoopUtilizationType TypeOfLoop() const { return GetTypeOfLoop(); }
    TXJLoopUtilizationType PeekTypeOfLoop() const { return FTypeOfLoop; }
    // The HVAC system of the heating specification, and its simulated results.
    TXJHvacCustomSystem* System() const;
    TXJSimulatedHvacSystem* SimulatedSystem() const;
    double MaximumLoad() const { return GetMaximumLoad(); }

    // Copies the item's settings into the item of the same type of another specification; each keeps its
    // own specification and source.
    virtual void AssignTo(TXJCustomHeating* Dest) const;
    virtual double GetMaximumLoad() const;
    virtual TXJLoopUtilizationType GetTypeOfLoop() const;
    bool GetEnabled() const override;
    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    TXJHeatingItemType FtypeOf;
    double FAjustmentFactor = 0;
    std::unique_ptr<TXJCustomSource> FSource;
    TXJHvacCustomSpec* FHeatingSystem;
    TXJLoopUtilizationType FTypeOfLoop;
};

class TXJVentilationHeating : public TXJCustomHeating {
public:
    explicit TXJVentilationHeating(TXJHvacCustomSpec* cHeatingSystem);

    double GetMaximumLoad() const override;
    TXJLoopUtilizationType GetTypeOfLoop() const override;
};

class TXJTerminalHeating : public TXJCustomHeating {
public:
    explicit TXJTerminalHeating(TXJHvacCustomSpec* cHeatingSystem);

    double DeltaT() const { return FDeltaT; }
    void SetDeltaT(double v) { FDeltaT = v; }

    void AssignTo(TXJCustomHeating* Dest) const override;
    double GetMaximumLoad() const override;
    void Execute() override;

protected:
    double FDeltaT = 0;
};

class TXJBaseBoardHeating : public TXJCustomHeating {
public:
    explicit TXJBaseBoardHeating(TXJHvacCustomSpec* cHeatingSystem);

    TXJBaseBoardControlType ControlType() const { return FControlType; }
    void SetControlType(TXJBaseBoardControlType v) { FControlType = v; }
    const std::string& ResetSchedule() const { return FResetSchedule; }
    void SetResetSchedule(const std::string& v) { FResetSchedule = v; }
    double MultFactor() const { return FMultFactor; }
    void SetMultFactor(double v) { FMultFactor = v; }

    void Execute() override;

protected:
    TXJBaseBoardControlType FControlType = bbcUndefined;
    std::string FResetSchedule;
    double FMultFactor = 0;
};

class TXJPreHeating : public TXJCustomHeating {
public:
    explicit TXJPreHeating(TXJHvacCustomSpec* cHeatingSystem);

    // Kept within [-50, 70].
    double SetPoint() const;
    double PeekSetPoint() const { return FSetPoint; }
    void SetSetPoint(double v) { FSetPoint = v; }

    void AssignTo(TXJCustomHeating* Dest) const override;
    void Execute() override;

protected:
    double FSetPoint = 0;
};

class TXJHumidifyingSystem : public TXJCustomHeating {
public:
    explicit TXJHumidifyingSystem(TXJHvacCustomSpec* cHeatingSystem);

    double MinSetPoint() const { return FMinSetPoint; }
    void SetMinSetPoint(double v) { FMinSetPoint = v; }

    void Execute() override;

protected:
    double FMinSetPoint = 0;
};

// The five heating items of a heating specification (owned).
class TXJHeatings : public TXJTypedList<TXJCustomHeating> {
public:
    explicit TXJHeatings(TXJHvacCustomSpec* cHeatingSystem);

    TXJHvacCustomSpec* HeatingSystem() const { return FHeatingSystem; }

    TXJCustomHeating* ItemOfType(TXJHeatingItemType Type) const;
    // Some item is enabled.
    bool IsValid() const;
    // Each item into the item of the same type of Dest.
    void Assign(TXJHeatings& Dest) const;
    // Every item writes itself, enabled or not.
    void Execute() override;

protected:
    TXJHvacCustomSpec* FHeatingSystem;
};

// The tag prefix of a heating item: the specification's prefix for its mode followed by the item's code.
std::string HeatingItemPrefix(const TXJHvacCustomSpec* HeatingSystem, const std::string& Code);
