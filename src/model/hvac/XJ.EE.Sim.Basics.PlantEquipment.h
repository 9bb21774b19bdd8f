/*
 * Declares the plant-equipment objects: a curve-name holder, a base equipment class with its
 * boiler and chiller subclasses, and a loop-tag helper. TXJPlantEquipment holds the entered values
 * (quantity, efficiency, ratios, flags) and owns its curves and source. Several of its public
 * readers go through virtual getters, so a subclass can replace an entered value with one derived
 * from its kind or from the plant view. The building and water-loop pointers are not owned and may
 * be null.
 */
#pragma once
// Plant equipment: boilers, the heat-pump-loop boiler and chillers, with their performance curves.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "XJ.EE.Sim.Types.h"
#include "XJ.basics.h"

class TXJCustomBuilding;
class TXJCustomWaterLoop;
class TXJCustomPlantEquipments;
class TXJCustomSource;
class TXJCustomPlant;
class TXJPlantAssignment;

// The twelve named performance curves of a piece of equipment.
class TXJCurveFit : public TXJObject {
public:
    // cTag becomes the prefix of every curve key written by Execute.
    explicit TXJCurveFit(const std::string& cTag);

    // The name of curve Index followed by its suffix (SYS3-RF-CAP-FT); the name alone when it is empty or
    // names a library curve ("SDL", case kept).
    std::string Curve(int Index) const;
    // The stored name as set, with no suffix. Index must be 0..11.
    const std::string& PeekCurve(int Index) const;
    void SetCurve(int Index, const std::string& Name);

    // Each named accessor is a fixed slot, 0 to 11. Getters add the suffix and setters store the
    // raw name.
    std::string ShFt() const { return Curve(0); }
    void SetShFt(const std::string& v) { SetCurve(0, v); }
    std::string CapFt() const { return Curve(1); }
    void SetCapFt(const std::string& v) { SetCurve(1, v); }
    std::string EirFt() const { return Curve(2); }
    void SetEirFt(const std::string& v) { SetCurve(2, v); }
    std::string EirFplr() const { return Curve(3); }
    void SetEirFplr(const std::string& v) { SetCurve(3, v); }
    std::string HirFplr() const { return Curve(4); }
    void SetHirFplr(const std::string& v) { SetCurve(4, v); }
    std::string CapFtrise() const { return Curve(5); }
    void SetCapFtrise(const std::string& v) { SetCurve(5, v); }
    std::string EirFtrise() const { return Curve(6); }
    void SetEirFtrise(const std::string& v) { SetCurve(6, v); }
    std::string CoilFlow() const { return Curve(7); }
    void SetCoilFlow(const std::string& v) { SetCurve(7, v); }
    std::string CoilFt() const { return Curve(8); }
    void SetCoilFt(const std::string& v) { SetCurve(8, v); }
    std::string CapFra() const { return Curve(9); }
    void SetCapFra(const std::string& v) { SetCurve(9, v); }
    std::string CapFwb() const { return Curve(10); }
    void SetCapFwb(const std::string& v) { SetCurve(10, v); }
    std::string CapFlow() const { return Curve(11); }
    void SetCapFlow(const std::string& v) { SetCurve(11, v); }

    using TXJObject::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    // Empty strings mean no curve.
    std::array<std::string, 12> Flist;
};

// A piece of plant equipment (boiler or chiller); it starts disabled.
class TXJPlantEquipment : public TXJObjectOfList {
public:
    // cPreTag and cSufTag surround the type word in the tag, and cRefNo numbers the unit in its
    // names and logic tag.
    TXJPlantEquipment(TXJCustomBuilding* cBuilding, TXJPlantEquipmentType cTypeOfEqu, TXJCustomWaterLoop* cLoop,
                      std::int32_t cRefNo, const std::string& cPreTag, const std::string& cSufTag);
    ~TXJPlantEquipment() override;

    TXJCustomPlantEquipments* PlantEquipments() const { return FPlantEquipments; }
    void SetPlantEquipments(TXJCustomPlantEquipments* v) { FPlantEquipments = v; }
    std::int32_t Priority() const { return FPriority; }
    void SetPriority(std::int32_t v) { FPriority = v; }
    // The computed number of units (0 when disabled); the setter keeps the entered one.
    std::int32_t Quantity() const;
    std::int32_t EnteredQuantity() const { return FQuantity; }
    void SetQuantity(std::int32_t v) { FQuantity = v; }
    // Goes through the virtual getter, so the result can differ from the stored value. An electric
    // boiler returns 1.
    double ElectricEfficiency() const { return GetElectricEfficiency(); }
    void SetElectricEfficiency(double v) { FElectricEfficiency = v; }
    TXJCurveFit& Curves() const { return *FCurves; }
    const std::string& XMLID() const { return FXMLID; }
    void SetXMLID(const std::string& v) { FXMLID = v; }
    TXJCustomSource& Source() const { return *FSource; }
    bool VariableSpeedDrive() const { return FVariableSpeedDrive; }
    void SetVariableSpeedDrive(bool v) { FVariableSpeedDrive = v; }
    TXJPlantEquipmentType TypeOfEqu() const { return FTypeOfEqu; }
    TXJCustomBuilding* Building() const { return FBuilding; }
    bool Autosize() const { return FAutosize; }
    void SetAutosize(bool v) { FAutosize = v; }
    TXJCustomWaterLoop* WaterLoop() const { return FWaterLoop; }
    void SetWaterLoop(TXJCustomWaterLoop* v) { FWaterLoop = v; }
    const std::string& Tag1() const { return Ftag1; }
    const std::string& Tag2() const { return FTag2; }
    TXJEnergyTransfertMode TypeOfETM() const { return FTypeOfETM; }
    bool IsDummy() const { return FIsDummy; }
    void SetIsDummy(bool v) { FIsDummy = v; }
    bool IsFree() const { return FIsFree; }
    void SetIsFree(bool v) { FIsFree = v; }

    // A chiller's override ignores the stored operating ratio and reads the plant view instead.
    // Some boiler overrides also ignore the stored max ratio.
    double OpeRatio() const { return GetOpeRatio(); }
    void SetOpeRatio(double v) { FOpeRatio = v; }
    double MaxRatio() const { return GetMaxRatio(); }
    void SetMaxRatio(double v) { FMaxRatio = v; }

    // Units and capacities (0 when disabled): a pair of units with a variable-speed drive is written as
    // QuantityVSD units each, every one a fraction of a unit's capacity.
    std::int32_t QuantityVSD() const;
    double Size() const;
    double TotalPower() const;
    // 1 / efficiency, and 1 when the efficiency is 0.
    double COP() const;
    double Temperature() const;
    // True when the building asks for plant autosizing, or for system autosizing with this unit's
    // flag or the building's all-flag set.
    bool GoAutoSize() const;
    std::int32_t IdTag() const { return GetIdTag(); }
    std::string NameCode() const;
    // noQ is a zero-based unit index, turned into a letter from 'A'.
    std::string FindNameCodeQ(int noQ) const;
    std::string FindNameCodeQHP(int noQ) const;
    std::string GetLoopName() const;
    std::string TagCode() const { return GetTagCode(); }
    std::string CurvePrefix() const { return GetCurvePrefix(); }
    bool IsGeothermal() const { return GetIsGeothermal(); }
    // Validity without a message (the dumps).
    bool PeekIsValid() const;

    virtual std::string GetTagCode() const;
    virtual bool GetIsValid();
    virtual std::string GetName() const;
    virtual double GetLosses() const;
    virtual double GetElectricEfficiency() const;
    virtual double GetMinRatio() const;
    virtual double GetMaxRatio() const;
    virtual double GetOpeRatio() const;
    virtual std::string GetCurvePrefix() const;
    virtual TXJCustomPlant* GetPlant() const;
    virtual TXJPlantAssignment* GetPlantAssignment() const;
    virtual double GetSimulatedCapacity(TXJEnergyTransfertMode Mode) const;
    virtual std::int32_t GetIdTag() const;
    virtual bool GetIsGeothermal() const;
    virtual void AddLogic();
    using TXJObjectOfList::Vlist;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    TXJCustomPlantEquipments* FPlantEquipments = nullptr;
    std::int32_t FPriority = 0;
    // Starts at 0, so Quantity, Size and TotalPower are 0 until it is set.
    std::int32_t FQuantity = 0;
    double FElectricEfficiency = 0;
    // Both ratios default to 1.0, used when an override returns the stored value.
    double FMaxRatio = 1.0;
    double FOpeRatio = 1.0;
    std::unique_ptr<TXJCurveFit> FCurves;
    std::string FXMLID;
    std::unique_ptr<TXJCustomSource> FSource;
    bool FVariableSpeedDrive = false;
    // Indexes the constructor's tag tables, so it must be 0, 1 or 2.
    TXJPlantEquipmentType FTypeOfEqu;
    // Not owned and may be null. Methods that need it check it first.
    TXJCustomBuilding* FBuilding;
    bool FAutosize = false;
    // Not owned and may be null, which gives 0 temperature and empty loop names.
    TXJCustomWaterLoop* FWaterLoop;
    std::string Ftag1;
    // A key word plus "_" that prefixes every plant-view lookup, such as "CHILLER_MIN_RAT".
    std::string FTag2;
    bool FIsDummy = false;
    bool FIsFree = false;
    // Heating by default. The chiller constructor switches it to cooling.
    TXJEnergyTransfertMode FTypeOfETM = etmHeating;
};

// A boiler.
class TXJBoiler : public TXJPlantEquipment {
public:
    // cRefNo numbers the boiler, and the pre- and suffix tags shape its tag.
    TXJBoiler(TXJCustomBuilding* cBuilding, TXJCustomWaterLoop* cLoop, std::int32_t cRefNo, const std::string& cPreTag,
              const std::string& cSufTag);

    TXJBoilerType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJBoilerType v) { FTypeOf = v; }
    TXJBoilerKind KindOf() const { return FKindOf; }
    void SetKindOf(TXJBoilerKind v) { FKindOf = v; }
    bool Modulation() const { return FModulation; }
    void SetModulation(bool v) { FModulation = v; }
    bool IsElectric() const;

    std::string GetTagCode() const override;
    double GetElectricEfficiency() const override;
    double GetMinRatio() const override;
    double GetMaxRatio() const override;
    std::string GetCurvePrefix() const override;
    std::int32_t GetIdTag() const override;
    bool GetIsGeothermal() const override;
    void AddLogic() override;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    TXJBoilerType FTypeOf = btNone;
    // An undefined kind makes GetIdTag return the undefined kind's value even when enabled.
    TXJBoilerKind FKindOf = bkUndefined;
    bool FModulation = false;
};

// The boiler of the heat-pump water loop, owned by the plant assignment.
class TXJBoilerHPloop : public TXJBoiler {
public:
    // Numbered 0, tagged after the loop's tag0, and enabled only by the loop's state.
    TXJBoilerHPloop(TXJCustomBuilding* cBuilding, TXJCustomWaterLoop* cLoop);
    // The caption and the loop's code.
    std::string GetName() const override;

    double AutoSizedPower() const { return FAutoSizedPower; }
    void SetAutoSizedPower(double v) { FAutoSizedPower = v; }

    bool GetEnabled() const override;
    std::string GetTagCode() const override;
    double GetElectricEfficiency() const override;
    double GetMinRatio() const override;
    double GetMaxRatio() const override;
    TXJCustomPlant* GetPlant() const override;
    TXJPlantAssignment* GetPlantAssignment() const override;
    void AddLogic() override;
    void Vlist(TXJvarList& sl) override;

protected:
    double FAutoSizedPower = 0;
};

// A chiller.
class TXJChiller : public TXJPlantEquipment {
public:
    // The reference number is also the tag suffix, so chiller 2 gets the tag "CHIL2_".
    TXJChiller(TXJCustomBuilding* cBuilding, TXJCustomWaterLoop* cLoop, std::int32_t cRefNo);

    TXJCoolingSystemCompressorType CompressorType() const { return FCompressorType; }
    void SetCompressorType(TXJCoolingSystemCompressorType v) { FCompressorType = v; }
    TXJCoolingSystemCondensationType CondensationType() const { return FCondensationType; }
    void SetCondensationType(TXJCoolingSystemCondensationType v) { FCondensationType = v; }
    TXJChillerType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TXJChillerType v) { FTypeOf = v; }

    // The double-bundle (heat-recovery condenser) values.
    void SetDoubleBundle(double WaterFlow, double InTemp, double OutTemp, double RecoveryRatio, double RecupTmax)
    {
        // These values are written as given by Execute and are not checked.
        FDbunWaterFlow = WaterFlow;
        FDbunInTemp = InTemp;
        FDbunOutTemp = OutTemp;
        FDbunRecoveryRatio = RecoveryRatio;
        FRecupTmax = RecupTmax;
    }
    double DbunWaterFlow() const { return FDbunWaterFlow; }
    double DbunInTemp() const { return FDbunInTemp; }
    double DbunOutTemp() const { return FDbunOutTemp; }
    double DbunRecoveryRatio() const { return FDbunRecoveryRatio; }
    double RecupTmax() const { return FRecupTmax; }
    // The effective type: the hot loop unless the stored type names an existing heating loop.
    TXJWaterLoopType HotWaterLoopType() const { return GetHotWaterLoopType(); }
    void SetHotWaterLoopType(TXJWaterLoopType v) { FHotWaterLoopType = v; }

    // Geothermal condensation switches the ratios to the "GEO" row and the condenser to the
    // geothermal exchange's loop.
    bool GetHaveGeothermy() const { return FCondensationType == csctGeothermal; }
    bool GetHaveTower() const { return FCondensationType == csctCoolingTower; }
    // A double-bundle chiller writes the recovery flag and the "DB" rise curves.
    bool GetHaveRecup() const { return FTypeOf == ctDbun; }
    // Null for condensation types without their own loop, or when the plant or its unit is
    // missing.
    TXJCustomWaterLoop* GetCondenserLoop() const;
    TXJWaterLoopType GetHotWaterLoopType() const;
    TXJCustomWaterLoop* GetRecoveryLoop() const;
    double GetHotGasRatio() const;
    double GetDbunHotGasRatio() const;
    double GetPowerRatio() const;
    double GetCompressorEfficiency() const;
    std::string GetCompressorTypeTag() const;
    std::string GetCondensationTypeTag() const;
    std::string GetCondensationTypeTag2() const;

    std::string GetTagCode() const override;
    double GetMinRatio() const override;
    double GetMaxRatio() const override;
    double GetOpeRatio() const override;
    std::string GetCurvePrefix() const override;
    std::int32_t GetIdTag() const override;
    bool GetIsGeothermal() const override;
    void AddLogic() override;
    void Vlist(TXJvarList& sl) override;
    void Execute() override;

protected:
    TXJCoolingSystemCompressorType FCompressorType = cscUndefined;
    TXJCoolingSystemCondensationType FCondensationType = csctUndefined;
    TXJChillerType FTypeOf = ctNone;
    double FDbunInTemp = 0;
    double FDbunOutTemp = 0;
    double FDbunWaterFlow = 0;
    double FDbunRecoveryRatio = 0;
    // Undefined falls back to the hot loop.
    TXJWaterLoopType FHotWaterLoopType = wltUndefined;
    double FRecupTmax = 0;
};

// The Tag0 of a loop (empty without one).
std::string LoopTag0(const TXJCustomWaterLoop* Loop);
