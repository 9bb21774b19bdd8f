/*
 * Declares the calibration interfaces and their binding classes; the matching source generates
 * their getters and registrations from the X-macro lists below. Each list drives registration,
 * getter definitions and tag constants at once, while the pure virtual and override declarations
 * are written by hand. The chilled-water and heat-pump loops each reach a cooling tower and a
 * geothermal exchange through typed getters, and the hot-water loop adds a separate check
 * interface. Runs are found by calculation type. The programme information's Clear works through
 * both consumption blocks and the return code.
 */
#pragma once
// The calibration data of a building variant and of the project: the three water loops with the cooling
// tower and the geothermal exchange that reject their heat, the simulation runs ("Simulations", one "Sim"
// per calculation type) and the programme information "ProgXJInfo" with the consumptions before and after.
// Every getter answers an element: a missing child is created, empty, as the last child.
#include <cstdint>
#include <memory>

#include "Plat.DateTime.h"
#include "XJ.EE.XML.Building.TagNames.h"
#include "XJ.EE.XML.Interfaces.h"

// Forward declarations let the interfaces below name the pointer types of elements declared
// further down.
class IXMLDOVCoolingTower;
class IXMLDOVGeothermalExchange;
class IXMLDOVSimulation;
class IXMLProgXJInfoEnergiesConsumption;
using IXMLDOVCoolingTowerPtr = std::shared_ptr<IXMLDOVCoolingTower>;
using IXMLDOVGeothermalExchangePtr = std::shared_ptr<IXMLDOVGeothermalExchange>;
using IXMLDOVSimulationPtr = std::shared_ptr<IXMLDOVSimulation>;
using IXMLProgXJInfoEnergiesConsumptionPtr = std::shared_ptr<IXMLProgXJInfoEnergiesConsumption>;

// The value cells of each element, in the order of its getters (also their registration order).
#define XJ_DOV_HOT_WATER_LOOP(X) X(PumpsFlowRegulation) X(SetPoint) X(TemperatureControl)
#define XJ_DOV_CHILLED_WATER_LOOP(X) X(PumpsFlowRegulation) X(SetPoint) X(TemperatureControl)
// The heat-pump loop has no SetPoint or TemperatureControl. Its TypeOf shares its name with the
// geothermal exchange's TypeOf, but their tag constants live in separate namespaces.
#define XJ_DOV_HP_WATER_LOOP(X) X(PumpsFlowRegulation) X(TypeOf)
#define XJ_DOV_COOLING_TOWER(X) \
    X(FansFlowRegulation) X(FreeCooling) X(PumpsFlowRegulation) X(Stories) X(TemperatureControl) X(TypeOf)
#define XJ_DOV_GEOTHERMAL_EXCHANGE(X) X(PumpsFlowRegulation) X(TypeOf) X(WellDepth)
// These cells are registered before BuildingBefore and BuildingAfter.
#define XJ_PROGXJ_CELLS(X) X(DistributionNetwork) X(WeatherData) X(RoofType) X(WindowsMountType)
// Drives only the consumption getters and setters. TotalConsumption and Clear name the four
// energies by hand, so a new energy here is neither summed nor cleared until it is added there
// too.
#define XJ_PROGXJ_ENERGIES(X) X(Electricity) X(NaturalGas) X(Propane) X(MazoutOil)

// The tag names of the water loops' cells and of the loops' heat rejections: tags::dovHotWaterLoop::SetPoint.
namespace tags {
namespace dovHotWaterLoop {
XJ_DOV_HOT_WATER_LOOP(XJ_TAG_NAME1)
}   // namespace dovHotWaterLoop
namespace dovChilledWaterLoop {
XJ_DOV_CHILLED_WATER_LOOP(XJ_TAG_NAME1)
inline constexpr TXmlTag CoolingTower{"CoolingTower"};
inline constexpr TXmlTag GeothermalExchange{"GeothermalExchange"};
}   // namespace dovChilledWaterLoop
namespace dovHPWaterLoop {
XJ_DOV_HP_WATER_LOOP(XJ_TAG_NAME1)
inline constexpr TXmlTag CoolingTower{"CoolingTower"};
inline constexpr TXmlTag GeothermalExchange{"GeothermalExchange"};
}   // namespace dovHPWaterLoop
namespace dovCoolingTower {
XJ_DOV_COOLING_TOWER(XJ_TAG_NAME1)
}   // namespace dovCoolingTower
namespace dovGeothermalExchange {
XJ_DOV_GEOTHERMAL_EXCHANGE(XJ_TAG_NAME1)
}   // namespace dovGeothermalExchange
}   // namespace tags

// ---- Water loops -------------------------------------------------------------------------------------------

class IXMLDOVCoolingTower : public virtual plat::TXMLNode {
public:
    // Each getter answers the plain cell registered under the tag of its name.
    virtual IXMLElementCoquillePtr Get_FansFlowRegulation() = 0;
    virtual IXMLElementCoquillePtr Get_FreeCooling() = 0;
    virtual IXMLElementCoquillePtr Get_PumpsFlowRegulation() = 0;
    virtual IXMLElementCoquillePtr Get_Stories() = 0;
    virtual IXMLElementCoquillePtr Get_TemperatureControl() = 0;
    virtual IXMLElementCoquillePtr Get_TypeOf() = 0;
};
class IXMLDOVGeothermalExchange : public virtual plat::TXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_PumpsFlowRegulation() = 0;
    virtual IXMLElementCoquillePtr Get_TypeOf() = 0;
    virtual IXMLElementCoquillePtr Get_WellDepth() = 0;
};
class IXMLDOVHotWaterLoop : public virtual plat::TXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_PumpsFlowRegulation() = 0;
    virtual IXMLElementCoquillePtr Get_SetPoint() = 0;
    virtual IXMLElementCoquillePtr Get_TemperatureControl() = 0;
};
// The checks the hot-water loop offers besides its cells: always valid, nothing to initialise or repair.
class IXMLDOVHotWaterLoopCheck {
public:
    // The check interface does not derive from the node type, so destroying an implementer through
    // it needs this virtual destructor.
    virtual ~IXMLDOVHotWaterLoopCheck() = default;
    virtual bool IsValid() = 0;
    virtual void Init() = 0;
    virtual void Repair() = 0;
};
class IXMLDOVChilledWaterLoop : public virtual plat::TXMLNode {
public:
    // Answers the child bound as a cooling tower by the loop's registration, not a plain cell.
    virtual IXMLDOVCoolingTowerPtr Get_CoolingTower() = 0;
    virtual IXMLDOVGeothermalExchangePtr Get_GeothermalExchange() = 0;
    virtual IXMLElementCoquillePtr Get_PumpsFlowRegulation() = 0;
    virtual IXMLElementCoquillePtr Get_SetPoint() = 0;
    virtual IXMLElementCoquillePtr Get_TemperatureControl() = 0;
};
class IXMLDOVHPWaterLoop : public virtual plat::TXMLNode {
public:
    // Same pair of heat-rejection getters as the chilled-water loop, under the same tags.
    virtual IXMLDOVCoolingTowerPtr Get_CoolingTower() = 0;
    virtual IXMLDOVGeothermalExchangePtr Get_GeothermalExchange() = 0;
    virtual IXMLElementCoquillePtr Get_PumpsFlowRegulation() = 0;
    virtual IXMLElementCoquillePtr Get_TypeOf() = 0;
};

// The getter bodies are generated from XJ_DOV_COOLING_TOWER, one per name, so this list and the
// macro must name the same cells.
class TXMLDOVCoolingTower : public virtual IXMLDOVCoolingTower {
public:
    IXMLElementCoquillePtr Get_FansFlowRegulation() override;
    IXMLElementCoquillePtr Get_FreeCooling() override;
    IXMLElementCoquillePtr Get_PumpsFlowRegulation() override;
    IXMLElementCoquillePtr Get_Stories() override;
    IXMLElementCoquillePtr Get_TemperatureControl() override;
    IXMLElementCoquillePtr Get_TypeOf() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
class TXMLDOVGeothermalExchange : public virtual IXMLDOVGeothermalExchange {
public:
    IXMLElementCoquillePtr Get_PumpsFlowRegulation() override;
    IXMLElementCoquillePtr Get_TypeOf() override;
    IXMLElementCoquillePtr Get_WellDepth() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
// The only loop that also implements the check interface; the other two loops offer no checks.
class TXMLDOVHotWaterLoop : public virtual IXMLDOVHotWaterLoop, public IXMLDOVHotWaterLoopCheck {
public:
    IXMLElementCoquillePtr Get_PumpsFlowRegulation() override;
    IXMLElementCoquillePtr Get_SetPoint() override;
    IXMLElementCoquillePtr Get_TemperatureControl() override;
    bool IsValid() override { return true; }
    void Init() override {}
    void Repair() override {}

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
class TXMLDOVChilledWaterLoop : public virtual IXMLDOVChilledWaterLoop {
public:
    IXMLDOVCoolingTowerPtr Get_CoolingTower() override;
    IXMLDOVGeothermalExchangePtr Get_GeothermalExchange() override;
    IXMLElementCoquillePtr Get_PumpsFlowRegulation() override;
    IXMLElementCoquillePtr Get_SetPoint() override;
    IXMLElementCoquillePtr Get_TemperatureControl() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
class TXMLDOVHPWaterLoop : public virtual IXMLDOVHPWaterLoop {
public:
    IXMLDOVCoolingTowerPtr Get_CoolingTower() override;
    IXMLDOVGeothermalExchangePtr Get_GeothermalExchange() override;
    IXMLElementCoquillePtr Get_PumpsFlowRegulation() override;
    IXMLElementCoquillePtr Get_TypeOf() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

// ---- Simulation runs ---------------------------------------------------------------------------------------

// One "Sim": plain text children. "Active" reads true when its number rounds to anything but 0.
class IXMLDOVSimulation : public virtual plat::TXMLNode {
public:
    virtual bool GetActive() = 0;
    virtual void SetActive(bool Value) = 0;
    // The key that GetItemByCalcType compares, and the value it writes into a run it appends.
    virtual int GetCalcType() = 0;
    virtual void SetCalcType(int Value) = 0;
    // A run appended by GetItemByCalcType starts at 0.
    virtual int GetStatus() = 0;
    virtual void SetStatus(int Value) = 0;
    virtual plat::TDateTime GetLastRun() = 0;
    virtual void SetLastRun(plat::TDateTime Value) = 0;   // written with "." whatever the locale
};

class IXMLDOVSimulations : public virtual plat::TXMLNodeCollection {
public:
    // Appends a new "Sim" at the end; Insert places one at Index.
    virtual IXMLDOVSimulationPtr Add() = 0;
    virtual IXMLDOVSimulationPtr Insert(int Index) = 0;
    virtual IXMLDOVSimulationPtr GetItem(int Index) = 0;   // EListError out of range
    // The first run of that type; appended (inactive, status 0) when there is none, whatever bCreate says.
    virtual IXMLDOVSimulationPtr GetItemByCalcType(int SearchedCalcType, bool bCreate) = 0;
};

class TXMLDOVSimulation : public virtual IXMLDOVSimulation {
public:
    bool GetActive() override;
    void SetActive(bool Value) override;
    int GetCalcType() override;
    void SetCalcType(int Value) override;
    int GetStatus() override;
    void SetStatus(int Value) override;
    plat::TDateTime GetLastRun() override;
    void SetLastRun(plat::TDateTime Value) override;
};

class TXMLDOVSimulations : public virtual IXMLDOVSimulations {
public:
    IXMLDOVSimulationPtr Add() override;
    IXMLDOVSimulationPtr Insert(int Index) override;
    IXMLDOVSimulationPtr GetItem(int Index) override;
    IXMLDOVSimulationPtr GetItemByCalcType(int SearchedCalcType, bool bCreate) override;

protected:
    // Sets the item tag "Sim" and the run class once the collection is constructed, and every item
    // accessor relies on that tag.
    void AfterConstruction() override;
};

// ---- Programme information ---------------------------------------------------------------------------------

// The consumptions by energy: whole numbers in 32 bits.
class IXMLProgXJInfoEnergiesConsumption : public virtual plat::TXMLNode {
public:
    // Each getter reads its child with 0 as the default, and each setter writes the integer as
    // child text.
    virtual std::int32_t Get_Electricity() = 0;
    virtual std::int32_t Get_NaturalGas() = 0;
    virtual std::int32_t Get_Propane() = 0;
    virtual std::int32_t Get_MazoutOil() = 0;
    virtual void Set_Electricity(std::int32_t NewValue) = 0;
    virtual void Set_NaturalGas(std::int32_t NewValue) = 0;
    virtual void Set_Propane(std::int32_t NewValue) = 0;
    virtual void Set_MazoutOil(std::int32_t NewValue) = 0;
    // Electricity + natural gas + fuel oil + propane; plat::EIntOverflow when a partial sum leaves 32 bits.
    virtual std::int32_t TotalConsumption() = 0;
    virtual void Clear() = 0;   // the four to 0
};

class IXMLProgXJInfo : public virtual plat::TXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_DistributionNetwork() = 0;
    virtual IXMLElementCoquillePtr Get_WeatherData() = 0;
    virtual IXMLElementCoquillePtr Get_RoofType() = 0;
    virtual IXMLElementCoquillePtr Get_WindowsMountType() = 0;
    // Two blocks of the same consumption class, before and after, distinguished only by tag.
    virtual IXMLProgXJInfoEnergiesConsumptionPtr Get_BuildingBefore() = 0;
    virtual IXMLProgXJInfoEnergiesConsumptionPtr Get_BuildingAfter() = 0;
    // An absent code reads 0, which Get_IsSimOk takes as success.
    virtual std::int32_t Get_SimReturnCode() = 0;
    virtual void Set_SimReturnCode(std::int32_t Value) = 0;
    virtual bool Get_IsSimOk() = 0;   // the return code is 0
    virtual void Clear() = 0;   // both consumptions cleared, the return code -1
};

class TXMLProgXJInfoEnergiesConsumption : public virtual IXMLProgXJInfoEnergiesConsumption {
public:
    std::int32_t Get_Electricity() override;
    std::int32_t Get_NaturalGas() override;
    std::int32_t Get_Propane() override;
    std::int32_t Get_MazoutOil() override;
    void Set_Electricity(std::int32_t NewValue) override;
    void Set_NaturalGas(std::int32_t NewValue) override;
    void Set_Propane(std::int32_t NewValue) override;
    void Set_MazoutOil(std::int32_t NewValue) override;
    // Sums in the order electricity, natural gas, fuel oil, propane, so a partial sum can overflow
    // even when the final total would fit.
    std::int32_t TotalConsumption() override;
    void Clear() override;
};

class TXMLProgXJInfo : public virtual IXMLProgXJInfo {
public:
    IXMLElementCoquillePtr Get_DistributionNetwork() override;
    IXMLElementCoquillePtr Get_WeatherData() override;
    IXMLElementCoquillePtr Get_RoofType() override;
    IXMLElementCoquillePtr Get_WindowsMountType() override;
    IXMLProgXJInfoEnergiesConsumptionPtr Get_BuildingBefore() override;
    IXMLProgXJInfoEnergiesConsumptionPtr Get_BuildingAfter() override;
    std::int32_t Get_SimReturnCode() override;
    void Set_SimReturnCode(std::int32_t Value) override;
    bool Get_IsSimOk() override;
    void Clear() override;

protected:
    // Registers the four cells, then the two consumption blocks.
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};
