#pragma once
// Heat rejection of the water loops: cooling tower with its free cooling, ground heat exchanger, and their list.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

class TXJCustomBuilding;
class TXJCustomWaterLoop;
class TXJHeatRejections;
class TXJCustomPlant;
class TXJPlantAssignment;
class TXJCoolingTower;
class TXJCurveFit;
class TXJFreeCooling;

// A heat rejection of a loop: cooling tower or ground heat exchanger.
class TXJCustomHeatRejection : public TXJObjectOfList {
public:
    TXJCustomHeatRejection(TXJHeatRejectionType cTypeOfHR, TXJHeatRejections* cList, TXJCustomWaterLoop* cWaterLoop);

    TXJCustomWaterLoop* WaterLoop() const { return FWaterLoop; }
    void SetWaterLoop(TXJCustomWaterLoop* v) { FWaterLoop = v; }
    const std::string& Name() const { return FName; }
    void SetName(const std::string& v) { FName = v; }
    TXJHeatRejectionType TypeOfHR() const { return FTypeOfHR; }
    TXJHeatRejections* RejectionList() const { return FRejectionList; }

    void SetVariableSpeedDrive(bool v);
    bool VariableSpeedDrive() const { return GetVariableSpeedDrive(); }
    double MaxHead() const { return FMaxHead; }
    // The building, from the list.
    TXJCustomBuilding* Building() const;
    // The loop's pump control: 2 with the loop's variable-speed drive, 1 without (1 without a loop).
    int WaterPumpControl() const;
    // The engine's flow-control word for the loop type and WaterPumpControl.
    std::string WaterPumpFlowTag() const;
    virtual double GetHeadPressure() const;
    virtual double GetHeadPressureHP() const;
    virtual bool GetVariableSpeedDrive() const;
    virtual void AddLogic();
    virtual void InitVar();
    bool GetEnabled() const override;
    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;
    double DeltaP() const { return FDeltaP; }
    double AjustmentFactor(int i) const { return FAjustmentFactor.at(static_cast<std::size_t>(i)); }

protected:
    double FDeltaP = 0;
    std::array<double, 6> FAjustmentFactor = {};
    bool FVariableSpeedDrive = false;
    TXJCustomWaterLoop* FWaterLoop;
    double FMaxHead = 0;
    std::string FName;
    TXJHeatRejectionType FTypeOfHR;
    TXJHeatRejections* FRejectionList;
};

// A ground heat exchanger.
class TXJGeothermalExchange : public TXJCustomHeatRejection {
public:
    TXJGeothermalExchange(TXJHeatRejections* cList, TXJCustomWaterLoop* cWaterLoop);

    double WellDepth() const { return FWellDepth; }
    void SetWellDepth(double v) { FWellDepth = v; }
    double DimFactor() const { return FDimFactor; }
    void SetDimFactor(double v) { FDimFactor = v; }
    TXJGeothermalLoopType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJGeothermalLoopType v) { FTypeOf = v; }
    // The loop temperature schedule: SY-GEO-V for a closed vertical loop.
    std::string TempSchedule() const;

    double GetHeadPressure() const override;
    double GetHeadPressureHP() const override;
    bool GetVariableSpeedDrive() const override;
    void InitVar() override;
    bool GetEnabled() const override;
    using TXJCustomHeatRejection::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    double FWellDepth = 0;
    double FDimFactor = 0;
    TXJGeothermalLoopType FTypeOf = gltUndefined;
};

// The free cooling of a cooling tower.
class TXJFreeCooling : public TXJObject {
public:
    explicit TXJFreeCooling(TXJCoolingTower* cTower);

    const std::string& CoolingMode() const { return FCoolingMode; }
    void SetCoolingMode(const std::string& v) { FCoolingMode = v; }
    TXJCoolingTower* Tower() const { return FTower; }
    // Its values from the plant view.
    void InitVar();
    double ChillerMaxExitTemp() const { return FChillerMaxExitTemp; }
    double Efficiency() const { return FEfficiency; }
    double ConvFactor() const { return FConvFactor; }
    double MaxExteriorTemp() const { return FMaxExteriorTemp; }
    // The tower's head times the conversion factor.
    double PumpPowerRatio() const;
    // The supply temperature of the building's chilled-water loop (0 without one).
    double ChillerExitSetPoint() const;
    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    std::string FCoolingMode;
    double FChillerMaxExitTemp = 0;
    double FMaxExteriorTemp = 0;
    double FConvFactor = 0;
    double FEfficiency = 0;
    TXJCoolingTower* FTower;
};

// A cooling tower with its curves and free cooling.
class TXJCoolingTower : public TXJCustomHeatRejection {
public:
    TXJCoolingTower(TXJHeatRejections* cList, TXJCustomWaterLoop* cWaterLoop);
    ~TXJCoolingTower() override;

    TXJWaterTowerRegulation RegulationMode() const { return FRegulationMode; }
    void SetRegulationMode(TXJWaterTowerRegulation v) { FRegulationMode = v; }
    std::int32_t Stories() const { return FStories; }
    void SetStories(std::int32_t v) { FStories = v; }
    TXJCoolingTowerType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJCoolingTowerType v) { FTypeOf = v; }
    double MotorEfficiency() const { return FMotorEfficiency; }
    void SetMotorEfficiency(double v) { FMotorEfficiency = v; }
    TXJFreeCooling& FreeCooling() const { return *FFreeCooling; }
    TXJCurveFit& Curves() const { return *FCurves; }
    std::int32_t Priority() const { return FPriority; }

    // Derived values.
    double GetEfficiency() const;
    // 1 / efficiency; an efficiency of 0 gives 1.
    double GetCOP() const;
    double GetMinExitTemp() const;
    double GetVentMin() const;
    std::string GetRegulationModeTag() const;
    std::string GetTypeTag() const;
    // 4 with a variable-speed drive, 2 without.
    int GetCapControlMode() const { return GetVariableSpeedDrive() ? 4 : 2; }
    std::string GetCapControlModeTag() const;

    double GetHeadPressure() const override;
    double GetHeadPressureHP() const override;
    void AddLogic() override;
    void InitVar() override;
    bool GetEnabled() const override;
    using TXJCustomHeatRejection::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;
    double SetPoint() const { return FSetPoint; }
    std::int32_t NumberOfCells() const { return FNumberOfCells; }
    const std::string& CellControl() const { return FCellControl; }

protected:
    TXJWaterTowerRegulation FRegulationMode = wtrUndefined;
    std::int32_t FStories = 0;
    std::int32_t FNumberOfCells = 0;
    TXJCoolingTowerType FTypeOf = cttUndefined;
    std::string FCellControl;
    double FThrottleRange = 0;
    double FLowSpeedCFMratio = 0;
    double FLowSpeedPowerRatio = 0;
    double FSetPoint = 0;
    double FDesignWetBulbT = 0;
    double FDesignApprochT = 0;
    double FMotorEfficiency = 0;
    double FImpellerEfficiency = 0;
    double FCondensorWaterFlow = 0;
    double FVentilationRatio = 0;
    std::int32_t FPriority = 1;
    std::unique_ptr<TXJCurveFit> FCurves;
    std::unique_ptr<TXJFreeCooling> FFreeCooling;
};

// The heat rejections of a plant or of a plant assignment (owned).
class TXJHeatRejections : public TXJTypedList<TXJCustomHeatRejection> {
public:
    TXJHeatRejections(TXJCustomPlant* cPlant, TXJPlantAssignment* cPlantAssign);

    TXJCustomPlant* Plant() const { return FPlant; }
    TXJPlantAssignment* PlantAssign() const { return FPlantAssign; }

    TXJCustomHeatRejection* OfType(TXJHeatRejectionType Type) const;
    bool IsForPlantAssignment() const;
    bool IsValid() const;
    void AddLogic();
    void InitVar();
    // The building, from the plant or the plant assignment.
    TXJCustomBuilding* Building() const;

protected:
    TXJCustomPlant* FPlant;
    TXJPlantAssignment* FPlantAssign;
};

// A heat rejection of that type on the loop, added to the list: a cooling tower, a ground exchanger, or none
// for another type.
TXJCustomHeatRejection* XJNewHeatRejection(TXJHeatRejectionType TypeOf, TXJCustomWaterLoop* WaterLoop,
                                           TXJHeatRejections& List);
