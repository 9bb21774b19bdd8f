#pragma once
// Heat pumps of a building and their lists: the models read from the variable library, the sizing of a list
// against a required power, and the values the EnergyPlus expand templates take from it.
#include <array>
#include <cstdint>
#include <string>

#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

class TXJCustomBuilding;
class TXJHeatPumps;
class TXJvarFile;
class TXJInputExpandFile;

// One heat pump of a building; its number within its kind list is the object's RefNo.
class TXJHeatPump : public TXJObjectOfList {
public:
    static constexpr int NbValues = 5;
    static constexpr int NbCoeffs = 5;
    static constexpr int NbSensCoeffs = 6;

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
    double RatedSensCap() const { return FRatedSensCap; }
    double QLoadOrCapCoeff(int i) const { return FQLoadOrCapCoeff.at(static_cast<std::size_t>(i)); }
    double PowerCoeff(int i) const { return FPowerCoeff.at(static_cast<std::size_t>(i)); }
    double SensCoeff(int i) const { return FSensCoeff.at(static_cast<std::size_t>(i)); }
    const std::string& Svalue(int i) const { return FSvalue.at(static_cast<std::size_t>(i)); }
    double Fvalue(int i) const { return FFvalue.at(static_cast<std::size_t>(i)); }
    std::int32_t Ivalue(int i) const { return FIvalue.at(static_cast<std::size_t>(i)); }
    std::int32_t Snb() const { return FSnb; }
    std::int32_t Inb() const { return FInb; }
    std::int32_t Fnb() const { return FFnb; }
    std::int32_t Pnb() const { return FPnb; }

    // "x", "WW", "WA" or "AA".
    std::string Stype() const;
    // HP_AA, or with the mode and the model number: HP_WWCH3.
    std::string Name() const;
    bool IsWAandCooling() const { return FTypeOf == hptWaterToAir && FMode == etmCooling; }

    // Reads the model's values from the building view; ListTag is the tag of the list that reads (HP_).
    void ReadModel(const TXJvarFile& View, const std::string& ListTag);

    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;
    // The air-to-air heat pump's values in the engine input; the other types write nothing.
    void Execute() override;

protected:
    TXJHeatPumps* FHeatPumps;
    TXJEnergyTransfertMode FMode;
    TXJHeatPumpType FTypeOf;
    double FRatedCapacity = 0;
    double FRatedPower = 0;
    std::array<double, NbCoeffs> FQLoadOrCapCoeff = {};
    std::array<double, NbCoeffs> FPowerCoeff = {};
    std::array<double, NbSensCoeffs> FSensCoeff = {};
    std::array<std::string, NbValues> FSvalue;
    std::array<double, NbValues> FFvalue = {};
    std::array<std::int32_t, NbValues> FIvalue = {};
    std::int32_t FSnb = 0;
    std::int32_t FInb = 0;
    std::int32_t FFnb = 0;
    std::int32_t FPnb = 0;
    double FRatedSensCap = 0;
};

// A list of heat pumps: the building's own list owns them; the kind lists only refer to them.
class TXJHeatPumps : public TXJTypedList<TXJHeatPump> {
public:
    static constexpr int MaxUnits = 10;

    TXJHeatPumps(TXJCustomBuilding* cBuilding, TXJHeatPumpType cTypeOf, TXJEnergyTransfertMode cMode);

    TXJCustomBuilding* Building() const { return FBuilding; }
    TXJEnergyTransfertMode Mode() const { return FMode; }
    TXJHeatPumpType TypeOf() const { return FTypeOf; }
    void SetNumberOf(int Kind, std::int32_t v) { FNumberOf.at(static_cast<std::size_t>(Kind)) = v; }

    // The type code, and for other types than air-to-air the mode: "WW HEATING".
    std::string Name() const;
    // "heating" or "cooling".
    std::string SMode() const;

    std::int32_t NumberOf(int kind) const { return FNumberOf.at(static_cast<std::size_t>(kind)); }
    double RequiredPower(int kind) const { return FRequiredPower.at(static_cast<std::size_t>(kind)); }
    double HpPower(int kind) const { return FHpPower.at(static_cast<std::size_t>(kind)); }
    double COP(int kind) const { return FCOP.at(static_cast<std::size_t>(kind)); }
    std::int32_t IndexOfSelected(int kind, int j) const
    {
        return FIndexOfSelected.at(static_cast<std::size_t>(kind)).at(static_cast<std::size_t>(j));
    }
    double SourceFlowRate() const { return FSourceFlowRate; }
    double LoadFlowRate() const { return FLoadFlowRate; }
    double AirVolFlowRate() const { return FAirVolFlowRate; }
    std::int32_t WellTypeOf() const { return FWellTypeOf; }
    double WellLength(int k) const { return FWellLength.at(static_cast<std::size_t>(k)); }
    double WellMaxFlowRate(int k) const { return FWellMaxFlowRate.at(static_cast<std::size_t>(k)); }
    double RatedWaterFlowRate() const { return FRatedWaterFlowRate; }
    double RatedAirFlowRate() const { return FRatedAirFlowRate; }
    double RatedSensibleCapacity() const { return FRatedSensibleCapacity; }
    double NominalWaterFlowRate() const { return FNominalWaterFlowRate; }
    double NominalAirFlowRate() const { return FNominalAirFlowRate; }
    double NominalCOP() const { return FNominalCOP; }

    std::int32_t TotalNumberOf() const { return FNumberOf[0] + FNumberOf[1]; }
    double TotalPower() const { return FHpPower[0] + FHpPower[1]; }
    double TotalGeothermalPower() const { return TotalPower(); }
    double TotalRequiredPower() const;
    double WellTotalLength() const { return TotalGeothermalPower() / 30; }
    double LoadFlowRateRatio() const { return FLoadFlowRate / FNominalWaterFlowRate; }
    double SourceFlowRateRatio() const { return FSourceFlowRate / FNominalWaterFlowRate; }
    double AirVolFlowRateRatio() const { return FAirVolFlowRate / FNominalAirFlowRate; }
    double CopRatio() const { return FCOP[0] / FNominalCOP; }
    double SensibleRatio() const;

    // Required power and COP of a kind, and the rated water flow rate.
    void SetWWvalues(int no, double cP, double cCOP, double cFlow);
    // Rated water and air flow rates, rated sensible capacity, required capacity (-1: auto-sized) and COP.
    void SetWAvalues(double cWFrate, double cAFrate, double cSensCap, double cCap, double cCOP);

    // Reads every heat pump's model from the building view.
    void Execute() override;
    // Sizing: one water-to-air unit; water-to-water units, several per kind (mode 0) or one (otherwise).
    void ExecuteWA();
    void ExecuteWW(int mode);

    // Values of the expand templates for the unit idx of a kind.
    void ExecuteExpanded(TXJInputExpandFile& Expand, const std::string& EquName, int no, int idx);
    void ExecuteExpandedWW(TXJInputExpandFile& Expand, const std::string& EquName, int no, int idx);
    void ExecuteExpandedWA(TXJInputExpandFile& Expand, const std::string& EquName);
    // The ground heat exchanger; cMaxFloRate -1 takes the well class's maximum flow rate.
    void ExecuteExpandedGHX(TXJInputExpandFile& Expand, const std::string& GhxName, double cMaxFloRate);

    using TXJObjectList::Vlist;
    void Vlist(TXJvarList& sl) override;

protected:
    // Sizing starts from no unit, the nominal flow rates and the wells of the plant view.
    void ResetSizing();
    // The first model whose rated capacity covers Required, else the last; -1 for an empty list.
    int SelectOne(double Required) const;
    void AddUnit(int kind, int Index);
    // The name of an expand value: the tag prefix and a number (HP10).
    std::string ValName(int n) const;

    TXJCustomBuilding* FBuilding;
    TXJEnergyTransfertMode FMode;
    TXJHeatPumpType FTypeOf;
    std::array<double, 2> FRequiredPower = {};
    std::array<double, 2> FCOP = {};
    double FSourceFlowRate = 0;
    double FLoadFlowRate = 0;
    std::array<std::int32_t, 2> FNumberOf = {};
    std::array<std::array<std::int32_t, MaxUnits>, 2> FIndexOfSelected = {};
    std::array<double, 2> FHpPower = {};
    double FNominalWaterFlowRate = 0.0001;
    std::int32_t FWellTypeOf = 0;
    std::array<double, 4> FWellLength = {};
    std::array<double, 4> FWellMaxFlowRate = {};
    double FRatedWaterFlowRate = 0;
    double FRatedAirFlowRate = 0;
    double FRatedSensibleCapacity = 0;
    double FAirVolFlowRate = 0;
    double FNominalAirFlowRate = 0.1;
    double FNominalCOP = 5.0;
};
