/*
 * Binds the calibration elements declared in the matching header to their XML children. Each water
 * loop registers a plain cell class for every name in its X-macro list, and the chilled-water and
 * heat-pump loops also register the cooling-tower and geothermal-exchange classes. The getters are
 * then stamped out from the same lists, and each one asks ChildAs for the child of its tag.
 * Simulation runs are a collection of "Sim" children, searched by calculation type. The programme
 * information registers its cells and two consumption blocks, which read and write integers as
 * child text.
 */
#include "XJ.EE.XML.TORVA.Classes.h"

#include "Plat.Exceptions.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.VarConvert.h"

using plat::IntfCast;
using plat::XmlClass;

// Turns each name of a cell list into one registration of a plain cell class, so the order of the
// list is the order of registration. Every cell list in this file goes through this macro.
#define XJ_TORVA_CELL_REG(Name) r.Add(#Name, XmlClass<TXMLElementCoquille>());

// ---- Water loops -------------------------------------------------------------------------------------------

void TXMLDOVCoolingTower::RegisterChildClasses(plat::TXMLRegistrations& r) const {
    XJ_DOV_COOLING_TOWER(XJ_TORVA_CELL_REG)}
#define XJ_TOWER_DEF(Name) \
    IXMLElementCoquillePtr TXMLDOVCoolingTower::Get_##Name() { return ChildAs<IXMLElementCoquille>(#Name); }
XJ_DOV_COOLING_TOWER(XJ_TOWER_DEF)
#undef XJ_TOWER_DEF

    void TXMLDOVGeothermalExchange::RegisterChildClasses(plat::TXMLRegistrations& r) const {
        XJ_DOV_GEOTHERMAL_EXCHANGE(XJ_TORVA_CELL_REG)}
#define XJ_GEO_DEF(Name) \
    IXMLElementCoquillePtr TXMLDOVGeothermalExchange::Get_##Name() { return ChildAs<IXMLElementCoquille>(#Name); }
XJ_DOV_GEOTHERMAL_EXCHANGE(XJ_GEO_DEF)
#undef XJ_GEO_DEF

    void TXMLDOVHotWaterLoop::RegisterChildClasses(plat::TXMLRegistrations& r) const {
        XJ_DOV_HOT_WATER_LOOP(XJ_TORVA_CELL_REG)}
#define XJ_HOT_DEF(Name) \
    IXMLElementCoquillePtr TXMLDOVHotWaterLoop::Get_##Name() { return ChildAs<IXMLElementCoquille>(#Name); }
XJ_DOV_HOT_WATER_LOOP(XJ_HOT_DEF)
#undef XJ_HOT_DEF

    void TXMLDOVChilledWaterLoop::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // The two heat-rejection children are registered under their own classes, so the getters below
    // can ask for those interfaces instead of a plain cell.
    r.Add("CoolingTower", XmlClass<TXMLDOVCoolingTower>());
    r.Add("GeothermalExchange", XmlClass<TXMLDOVGeothermalExchange>());
    XJ_DOV_CHILLED_WATER_LOOP(XJ_TORVA_CELL_REG)
}
IXMLDOVCoolingTowerPtr TXMLDOVChilledWaterLoop::Get_CoolingTower()
{
    return ChildAs<IXMLDOVCoolingTower>("CoolingTower");
}
IXMLDOVGeothermalExchangePtr TXMLDOVChilledWaterLoop::Get_GeothermalExchange()
{
    return ChildAs<IXMLDOVGeothermalExchange>("GeothermalExchange");
}
#define XJ_CHILLED_DEF(Name) \
    IXMLElementCoquillePtr TXMLDOVChilledWaterLoop::Get_##Name() { return ChildAs<IXMLElementCoquille>(#Name); }
XJ_DOV_CHILLED_WATER_LOOP(XJ_CHILLED_DEF)
#undef XJ_CHILLED_DEF

void TXMLDOVHPWaterLoop::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("CoolingTower", XmlClass<TXMLDOVCoolingTower>());
    r.Add("GeothermalExchange", XmlClass<TXMLDOVGeothermalExchange>());
    XJ_DOV_HP_WATER_LOOP(XJ_TORVA_CELL_REG)
}
IXMLDOVCoolingTowerPtr TXMLDOVHPWaterLoop::Get_CoolingTower() { return ChildAs<IXMLDOVCoolingTower>("CoolingTower"); }
IXMLDOVGeothermalExchangePtr TXMLDOVHPWaterLoop::Get_GeothermalExchange()
{
    return ChildAs<IXMLDOVGeothermalExchange>("GeothermalExchange");
}
#define XJ_HP_DEF(Name) \
    IXMLElementCoquillePtr TXMLDOVHPWaterLoop::Get_##Name() { return ChildAs<IXMLElementCoquille>(#Name); }
XJ_DOV_HP_WATER_LOOP(XJ_HP_DEF)
#undef XJ_HP_DEF

// ---- Simulation runs ---------------------------------------------------------------------------------------

bool TXMLDOVSimulation::GetActive() { return VarToIntegerDef(ChildValue("Active"), 0) != 0; }
// Writes "1" or "0". GetActive reads the text back through the integer conversion with 0 as the
// default, so an absent child reads false.
void TXMLDOVSimulation::SetActive(bool Value) { SetChildValue("Active", std::string(Value ? "1" : "0")); }
int TXMLDOVSimulation::GetCalcType() { return VarToIntegerDef(ChildValue("CalcType"), 0); }
void TXMLDOVSimulation::SetCalcType(int Value) { SetChildValue("CalcType", DoubleToPointStr(Value)); }
int TXMLDOVSimulation::GetStatus() { return VarToIntegerDef(ChildValue("Status"), 0); }
void TXMLDOVSimulation::SetStatus(int Value) { SetChildValue("Status", DoubleToPointStr(Value)); }
// A run whose time was never written reads as the date value 0.
plat::TDateTime TXMLDOVSimulation::GetLastRun() { return VarToDoubleDef(ChildValue("LastRun"), 0); }
void TXMLDOVSimulation::SetLastRun(plat::TDateTime Value) { SetChildValue("LastRun", DoubleToPointStr(Value)); }

// Add, Insert and GetItem all work on the children tagged "Sim", each bound as a simulation run.
void TXMLDOVSimulations::AfterConstruction() { SetItemTag("Sim", XmlClass<TXMLDOVSimulation>()); }
// AddItem(-1) appends at the end, while Insert passes its own index.
IXMLDOVSimulationPtr TXMLDOVSimulations::Add() { return IntfCast<IXMLDOVSimulation>(AddItem(-1)); }
IXMLDOVSimulationPtr TXMLDOVSimulations::Insert(int Index) { return IntfCast<IXMLDOVSimulation>(AddItem(Index)); }
IXMLDOVSimulationPtr TXMLDOVSimulations::GetItem(int Index) { return IntfCast<IXMLDOVSimulation>(Nodes(Index)); }

IXMLDOVSimulationPtr TXMLDOVSimulations::GetItemByCalcType(int SearchedCalcType, bool /*bCreate*/)
{
    // Linear scan that returns the first match, so a later run of the same type is never answered.
    // Example: with types [2, 5, 5], a search for 5 returns item 1.
    for (int i = 0; i < Count(); ++i) {
        IXMLDOVSimulationPtr item = GetItem(i);
        if (item->GetCalcType() == SearchedCalcType) return item;
    }
    // Nothing in the system passes false: the missing run is appended in every case.
    IXMLDOVSimulationPtr item = Add();
    // A new run gets its type, is marked inactive and gets status 0. LastRun is left unset and
    // reads 0.
    item->SetCalcType(SearchedCalcType);
    item->SetActive(false);
    item->SetStatus(0);
    return item;
}

// ---- Programme information ---------------------------------------------------------------------------------

#define XJ_ENERGY_DEF(Name) \
    std::int32_t TXMLProgXJInfoEnergiesConsumption::Get_##Name() { return VarToIntegerDef(ChildValue(#Name), 0); } \
    void TXMLProgXJInfoEnergiesConsumption::Set_##Name(std::int32_t NewValue) { SetChildValue(#Name, NewValue); }
XJ_PROGXJ_ENERGIES(XJ_ENERGY_DEF)
#undef XJ_ENERGY_DEF

std::int32_t TXMLProgXJInfoEnergiesConsumption::TotalConsumption()
{
    // Adds electricity, natural gas, fuel oil and propane in that order; the builtin reports true
    // when the exact sum does not fit 32 bits. Example: 2 100 000 000 + 100 000 000 exceeds 2 147
    // 483 647 and throws at the gas term, even if a negative propane would bring the total back
    // into range.
    std::int32_t total = 0;
    for (std::int32_t term : {Get_Electricity(), Get_NaturalGas(), Get_MazoutOil(), Get_Propane()})
        if (__builtin_add_overflow(total, term, &total))
            throw plat::EIntOverflow("Dépassement de capacité d'un entier : consommation totale");
    return total;
}

void TXMLProgXJInfoEnergiesConsumption::Clear()
{
    Set_Electricity(0);
    Set_NaturalGas(0);
    Set_Propane(0);
    Set_MazoutOil(0);
}

void TXMLProgXJInfo::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // The cells come first, then the two consumption blocks, both bound to the same class and told
    // apart only by their tag.
    XJ_PROGXJ_CELLS(XJ_TORVA_CELL_REG)
    r.Add("BuildingBefore", XmlClass<TXMLProgXJInfoEnergiesConsumption>());
    r.Add("BuildingAfter", XmlClass<TXMLProgXJInfoEnergiesConsumption>());
}
#define XJ_PROGXJ_DEF(Name) \
    IXMLElementCoquillePtr TXMLProgXJInfo::Get_##Name() { return ChildAs<IXMLElementCoquille>(#Name); }
XJ_PROGXJ_CELLS(XJ_PROGXJ_DEF)
#undef XJ_PROGXJ_DEF
IXMLProgXJInfoEnergiesConsumptionPtr TXMLProgXJInfo::Get_BuildingBefore()
{
    return ChildAs<IXMLProgXJInfoEnergiesConsumption>("BuildingBefore");
}
IXMLProgXJInfoEnergiesConsumptionPtr TXMLProgXJInfo::Get_BuildingAfter()
{
    return ChildAs<IXMLProgXJInfoEnergiesConsumption>("BuildingAfter");
}
std::int32_t TXMLProgXJInfo::Get_SimReturnCode() { return VarToIntegerDef(ChildValue("SimReturnCode"), 0); }
void TXMLProgXJInfo::Set_SimReturnCode(std::int32_t Value) { SetChildValue("SimReturnCode", Value); }
// An absent return code reads as the default 0, so a fresh element reports success until Clear
// writes -1.
bool TXMLProgXJInfo::Get_IsSimOk() { return Get_SimReturnCode() == 0; }
void TXMLProgXJInfo::Clear()
{
    Get_BuildingBefore()->Clear();
    Get_BuildingAfter()->Clear();
    Set_SimReturnCode(-1);
}
