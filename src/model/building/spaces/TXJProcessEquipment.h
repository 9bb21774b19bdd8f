#pragma once
// The internal loads of a building space (occupancy, infiltration, process, cooking, lighting, outlets),
// their heat gains, the range hoods, the space's exhaust, and the building's exterior lighting and exit signs.
#include <array>
#include <memory>
#include <string>

#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

class TXJCustomBuildingSpace;
class TXJCustomBuilding;
class TXJPlantAssignment;
class TXJProcessEquipment;
class TXJCookingSpec;

// Sensible and latent heat gain of one load.
class TXJHeatGain : public TXJObject {
public:
    explicit TXJHeatGain(TXJProcessEquipment* cProcess);
    double latent() const { return Flatent; }
    void Setlatent(double v) { Flatent = v; }
    double sensible() const { return Fsensible; }
    void Setsensible(double v) { Fsensible = v; }
    double Total() const { return Fsensible + Flatent; }
    double SensibleHeatFraction() const { return Total() > 0 ? Fsensible / Total() : 0; }
    TXJProcessEquipment* Process() const { return FProcess; }
    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

private:
    double Flatent = 0;
    double Fsensible = 0;
    TXJProcessEquipment* FProcess;
};

// The base of every internal load. Its Tag is "_" and the code of its process identity.
class TXJProcessEquipment : public TXJObject {
public:
    TXJProcessEquipment(TXJCustomBuildingSpace* cBuildingSpace, TXJProcessID cProcessID);
    ~TXJProcessEquipment() override;

    TXJHeatGain& HeatGain() const { return *FHeatGain; }
    TXJProcessID ProcessID() const { return FProcessID; }
    TXJCustomBuildingSpace* BuildingSpace() const { return FBuildingSpace; }
    TXJScheduleType SchType() const { return FSchType; }
    double Density() const { return FDensity; }
    void SetDensity(double v) { FDensity = v; }
    double OriginalDensity() const { return FOriginalDensity; }
    void SetOriginalDensity(double v) { FOriginalDensity = v; }
    TXJHeatingSource EnergySource() const { return GetEnergySource(); }
    void SetEnergySource(TXJHeatingSource v) { FEnergySource = v; }
    double PowerBTUH() const { return GetPowerBTUH(); }
    void SetPowerBTUH(double v) { FPowerBTUH = v; }
    TXJHeatingType HeatingType() const;
    double NominalPower() const { return GetNominalPower(); }

    std::string GetTag() const override;
    virtual double GetNominalPower() const;
    virtual TXJHeatingSource GetEnergySource() const;
    // The source GetEnergySource answers, without keeping anything (dumps).
    virtual TXJHeatingSource PeekEnergySource() const;
    virtual double GetPowerBTUH() const;

    bool GetEnabled() const override;
    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    // The engine's keyword of a source: the calculation of the template library, else the building's.
    std::string FuelKeyword(TXJHeatingSource Source) const;

    // The cooking's source getter keeps the dominant source it finds.
    mutable TXJHeatingSource FEnergySource = hsNone;
    double FDensity = 0;
    TXJProcessID FProcessID;
    std::unique_ptr<TXJHeatGain> FHeatGain;
    TXJCustomBuildingSpace* FBuildingSpace;
    TXJScheduleType FSchType = stOC;
    double FOriginalDensity = 0;
    double FPowerBTUH = 0;
};

class TXJRangeHoods : public TXJObject {
public:
    explicit TXJRangeHoods(TXJCookingSpec* cSpec);
    // The flow times the fudge factor.
    double Flow() const { return FFlow * FFudgeFactor; }
    void SetFlow(double v) { FFlow = v; }
    double GetFlow() const { return Flow(); }
    TXJRangeHoodType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJRangeHoodType v) { FTypeOf = v; }
    double FudgeFactor() const { return FFudgeFactor; }
    void SetFudgeFactor(double v) { FFudgeFactor = v; }
    TXJCookingSpec* Spec() const { return FSpec; }
    // The other space's raw flow recomputed for this type; 0 without other space.
    virtual double GetComputedFlow() const;
    double ComputedFlow() const { return GetComputedFlow(); }
    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;

private:
    double FFlow = 0;
    TXJRangeHoodType FTypeOf = rhtUndefined;
    TXJCookingSpec* FSpec;
    double FFudgeFactor = 1.0;
};

class TXJCookingSpec : public TXJProcessEquipment {
public:
    explicit TXJCookingSpec(TXJCustomBuildingSpace* cBuildingSpace);
    ~TXJCookingSpec() override;

    TXJRangeHoods& RangeHoods() const { return *FRangeHoods; }
    bool ElectricForcedConvectionRange() const { return FElectricForcedConvectionRange; }
    void SetElectricForcedConvectionRange(bool v) { FElectricForcedConvectionRange = v; }
    bool ElectricInductionPlate() const { return FElectricInductionPlate; }
    void SetElectricInductionPlate(bool v) { FElectricInductionPlate = v; }
    double PlatesRepartition() const { return FPlatesRepartition; }
    void SetPlatesRepartition(double v) { FPlatesRepartition = v; }
    double RangesRepartition() const { return FRangesRepartition; }
    void SetRangesRepartition(double v) { FRangesRepartition = v; }
    // Cooking power by source: 0 electricity (kW), 1 natural gas and 2 propane (BTU/h).
    double GetRepartition(int Index) const { return Frepartition.at(static_cast<std::size_t>(Index)); }
    void SetRepartition(int Index, double Value) { Frepartition.at(static_cast<std::size_t>(Index)) = Value; }
    // The power of a source in BTU/h (electricity converted from kW).
    double GetPower(int Index) const;
    // In W: electricity from the computed electrical power (which copies the density, as that getter does).
    double GetPowerW(int Index);
    // The W of the electric source (htElectric) or of both fuels (htFuel); 0 otherwise.
    double GetPowerWef(TXJHeatingType HeatingType);
    // The same values without copying anything (dumps).
    double PeekPowerW(int Index) const;
    double PeekPowerWef(TXJHeatingType HeatingType) const;
    static TXJHeatingSource GetHeatingSource(int Index);
    static TXJHeatingType GetHeatingTypeSource(int Index);
    // 0 electricity, 1 natural gas, 2 otherwise.
    int GetCookingSource() const;

    // Copies the density into the original density, then the power (kW) from the other space when there is
    // one, else the own electric power.
    virtual double GetComputedElectricalPower();
    double ComputedElectricalPower() { return GetComputedElectricalPower(); }
    // The same power without copying anything (dumps).
    double PeekComputedElectricalPower() const;
    double GetNominalPower() const override;
    // The dominant source, kept; a process source stays.
    TXJHeatingSource GetEnergySource() const override;
    TXJHeatingSource PeekEnergySource() const override;
    using TXJProcessEquipment::Vlist;
    void Vlist(TXJvarList& sl) override;

private:
    std::unique_ptr<TXJRangeHoods> FRangeHoods;
    bool FElectricForcedConvectionRange = false;
    bool FElectricInductionPlate = false;
    std::array<double, 3> Frepartition{};
    double FPlatesRepartition = 0;
    double FRangesRepartition = 0;
    double FFudgeFactor = 0.25;
};

// One record of the lighting replacement table, filled and read by the project.
struct rInteriorLighting {
    std::array<double, 4> TypeRepartition{};
    std::array<double, 4> ReductionRatio{};
    std::array<double, 4> InitialRepartition{};
    std::array<double, 4> FinalRepartition{};
    std::array<double, 4> Remplacement2{};
    std::array<double, 4> BallastRemplacement{};
    std::array<std::array<double, 4>, 4> Remplacement1{};
};
using TXJInteriorLighting = std::array<rInteriorLighting, 3>;

class TXJLightingSpec : public TXJProcessEquipment {
public:
    explicit TXJLightingSpec(TXJCustomBuildingSpace* cBuildingSpace);

    double PctControled() const { return FPctControled; }
    void SetPctControled(double v) { FPctControled = v; }
    double PowerFraction() const { return FPowerFraction; }
    void SetPowerFraction(double v) { FPowerFraction = v; }
    TXJInteriorLightingRegulationType RegulationType() const { return FRegulationType; }
    void SetRegulationType(TXJInteriorLightingRegulationType v) { FRegulationType = v; }
    TXJInteriorLightingType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJInteriorLightingType v) { FTypeOf = v; }
    bool GoRepartition() const { return FGoRepartition; }
    void SetGoRepartition(bool v) { FGoRepartition = v; }
    TXJInteriorLighting Repartition{};

    // Copies the density into the original density, then the density through the replacement table.
    virtual double GetComputedDensity();
    double ComputedDensity() { return GetComputedDensity(); }
    // The same density without copying anything (dumps).
    double PeekComputedDensity() const;
    // A set flag also clears the type repartition.
    virtual void ResetRepartition(bool Flag);
    void Execute() override;

private:
    double FPctControled = 0;
    double FPowerFraction = 0;
    TXJInteriorLightingRegulationType FRegulationType = ilrNone;
    TXJInteriorLightingType FTypeOf = ilUnknown;
    bool FGoRepartition = true;
};

// Lighting and outlets of a space.
class TXJElectricalLoad : public TXJObject {
public:
    explicit TXJElectricalLoad(TXJCustomBuildingSpace* cBuildingSpace);
    ~TXJElectricalLoad() override;
    TXJLightingSpec& LightingSpec() const { return *FLightingSpec; }
    TXJProcessEquipment& OutletsSpec() const { return *FOutletsSpec; }
    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

private:
    std::unique_ptr<TXJLightingSpec> FLightingSpec;
    std::unique_ptr<TXJProcessEquipment> FOutletsSpec;
};

class TXJExhaustSpec : public TXJObject {
public:
    explicit TXJExhaustSpec(TXJCustomBuildingSpace* cBuildingSpace);
    double Flow() const { return FFlow; }
    void SetFlow(double v) { FFlow = v; }
    const std::string& Schedule() const { return FSchedule; }
    void SetSchedule(const std::string& v) { FSchedule = v; }
    TXJCustomBuildingSpace* BuildingSpace() const { return FBuildingSpace; }
    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;

private:
    double FFlow = 0;
    std::string FSchedule;
    TXJCustomBuildingSpace* FBuildingSpace;
};

// The building's exterior lighting, owned by the plant assignment.
class TXJExteriorLighting : public TXJObject {
public:
    explicit TXJExteriorLighting(TXJPlantAssignment* cPlantAssign);
    TXJPlantAssignment* PlantAssign() const { return FPlantAssign; }
    double NominalPower() const { return FNominalPower; }
    void SetNominalPower(double v) { FNominalPower = v; }
    bool CentralizedControl() const { return FCentralizedControl; }
    void SetCentralizedControl(bool v) { FCentralizedControl = v; }
    TXJExteriorLightingType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJExteriorLightingType v) { FTypeOf = v; }
    double RegulationPourcentage() const { return FRegulationPourcentage; }
    void SetRegulationPourcentage(double v) { FRegulationPourcentage = v; }
    double ReplacementPourcentage() const { return FReplacementPourcentage; }
    void SetReplacementPourcentage(double v) { FReplacementPourcentage = v; }

    // The other building's power recomputed for this type; 0 without other building.
    virtual double GetComputedPower() const;
    double ComputedPower() const { return GetComputedPower(); }
    // SY-01-EX, or SY-02-EX under centralised control.
    std::string OperationSchedule() const;
    bool GetEnabled() const override;
    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

private:
    TXJPlantAssignment* FPlantAssign;
    double FNominalPower = 0;
    bool FCentralizedControl = false;
    TXJExteriorLightingType FTypeOf = elUndefined;
    double FRegulationPourcentage = 0;
    double FReplacementPourcentage = 0;
};

// The building's exit signs; the building reads their yearly consumption.
class TXJExitSignsSpec : public TXJObject {
public:
    explicit TXJExitSignsSpec(TXJCustomBuilding* cBuilding);
    TXJCustomBuilding* Building() const { return FBuilding; }
    TXJExitSignsType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJExitSignsType v) { FTypeOf = v; }
    std::int32_t NbOfItems() const { return FNbOfItems; }
    void SetNbOfItems(std::int32_t v) { FNbOfItems = v; }
    void SetConsumption(double v) { FConsumption = v; }
    // The stored annual kWh, else the project's power of the sign type x count x 8760 / 1000.
    virtual double GetConsumption() const;
    double Consumption() const { return GetConsumption(); }

    bool GetEnabled() const override;
    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;

private:
    TXJCustomBuilding* FBuilding;
    TXJExitSignsType FTypeOf = esUndefined;
    std::int32_t FNbOfItems = 0;
    double FConsumption = 0;
};
