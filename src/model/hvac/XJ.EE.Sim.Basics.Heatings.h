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

// The energy source of a heating item or of a piece of plant equipment.
class TXJCustomSource : public TXJObject {
public:
    TXJCustomSource(TXJCustomHeating* cHeating, const std::string& cTag);

    double NominalPower() const { return FNominalPower; }
    void SetNominalPower(double v) { FNominalPower = v; }
    TXJHeatingSource TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJHeatingSource v) { FTypeOf = v; }
    double FuelEfficiency() const { return FFuelEfficiency; }
    void SetFuelEfficiency(double v) { FFuelEfficiency = v; }
    TXJCustomHeating* Heating() const { return FHeating; }
    TXJCustomBuilding* Building() const { return FBuilding; }
    void SetBuilding(TXJCustomBuilding* v) { FBuilding = v; }

    bool IsHotWater() const;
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
    TXJLoopUtilizationType TypeOfLoop() const { return FTypeOfLoop; }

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
};

class TXJTerminalHeating : public TXJCustomHeating {
public:
    explicit TXJTerminalHeating(TXJHvacCustomSpec* cHeatingSystem);

    double DeltaT() const { return FDeltaT; }
    void SetDeltaT(double v) { FDeltaT = v; }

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

protected:
    TXJBaseBoardControlType FControlType = bbcUndefined;
    std::string FResetSchedule;
    double FMultFactor = 0;
};

class TXJPreHeating : public TXJCustomHeating {
public:
    explicit TXJPreHeating(TXJHvacCustomSpec* cHeatingSystem);

    double SetPoint() const { return FSetPoint; }
    void SetSetPoint(double v) { FSetPoint = v; }

protected:
    double FSetPoint = 0;
};

class TXJHumidifyingSystem : public TXJCustomHeating {
public:
    explicit TXJHumidifyingSystem(TXJHvacCustomSpec* cHeatingSystem);

    double MinSetPoint() const { return FMinSetPoint; }
    void SetMinSetPoint(double v) { FMinSetPoint = v; }

protected:
    double FMinSetPoint = 0;
};

// The five heating items of a heating specification (owned).
class TXJHeatings : public TXJObjectList {
public:
    explicit TXJHeatings(TXJHvacCustomSpec* cHeatingSystem);

    TXJHvacCustomSpec* HeatingSystem() const { return FHeatingSystem; }

    TXJCustomHeating* Items(int i) const;
    TXJCustomHeating* ItemOfType(TXJHeatingItemType Type) const;
    bool IsValid() const;
    void Assign(const TXJHeatings& Source);

protected:
    TXJHvacCustomSpec* FHeatingSystem;
};

// The tag prefix of a heating item: the specification's prefix for its mode followed by the item's code.
std::string HeatingItemPrefix(const TXJHvacCustomSpec* HeatingSystem, const std::string& Code);
