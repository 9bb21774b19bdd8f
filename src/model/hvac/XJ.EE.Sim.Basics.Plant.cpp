/*
 * Sets up a building's central plant and runs it: boilers for the hot and low-temperature hot
 * loops, chillers, a cooling tower and a geothermal exchange. It reads their settings from a value
 * list, checks them against the loops the building uses, reports its totals and writes the plant's
 * part of the engine input. The boiler and chiller lists are registered in FEquipments, so the
 * logic, validity, auto-sizing and writing that go through it cover both. GetIsValid may switch
 * equipment off and add messages; PeekIsValid reaches the same verdict without changing anything.
 * Execute runs AddLogic before any equipment writes.
 */
#include "XJ.EE.Sim.Basics.Plant.h"

#include <algorithm>
#include <vector>

#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "Plat.UIServices.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.PlantLists.h"
#include "XJ.EE.Sim.Basics.Views.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Doe2.ExtractType.h"
#include "XJ.EE.Sim.Doe2.Types.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Utils.h"

// ---------------------------------------------------------------------------------------------------------
// TXJCustomPlant

TXJCustomPlant::TXJCustomPlant(TXJCustomBuilding* cBuilding)
    : FBuilding(cBuilding), FBoilers(XJCreate<TXJBoilers>(this, std::string())), FChillers(XJCreate<TXJChillers>(this)),
      FEquipments(XJCreate<TXJPlantEquipmentsList>(this)), FHeatRejections(XJCreate<TXJHeatRejections>(this, nullptr))
{
    // Registering both lists lets FEquipments' AddLogic, IsValid, Execute, ExecuteLA and the
    // auto-sizing scan reach every boiler and chiller.
    FEquipments->AddRef(FBoilers.get());
    FEquipments->AddRef(FChillers.get());
    const int boilers = PlantEquipmentCounts[peBoiler];
    // With N boilers per loop, the hot loop gets numbers 1..N and the low-temperature loop
    // N+1..2N, so numbers stay unique in the list. For example, N = 3 gives 1, 2, 3 then 4, 5, 6.
    for (int n = 1; n <= boilers; ++n) NewBoiler(*FBoilers, XJBuildingWaterLoop(FBuilding, wltHot), n);
    for (int k = 0; k < boilers; ++k) NewBoiler(*FBoilers, XJBuildingWaterLoop(FBuilding, wltHotLT), boilers + k + 1);
    // One chiller more than the equipment count, numbered from 1.
    for (int n = 1; n <= PlantEquipmentCounts[peChiller] + 1; ++n)
        NewChiller(*FChillers, XJBuildingWaterLoop(FBuilding, wltChilled), n);
    // One heat rejection of each kind on its own loop. GetCoolingTower and GetGeoThermalExchange
    // later find them by kind.
    XJNewHeatRejection(hwltCoolingTower, XJBuildingWaterLoop(FBuilding, wltCooled), *FHeatRejections);
    XJNewHeatRejection(hwltGeothermic, XJBuildingWaterLoop(FBuilding, wltCooledGeo), *FHeatRejections);
}

TXJCustomPlant::~TXJCustomPlant() = default;

TXJBoiler* TXJCustomPlant::NewBoiler(TXJBoilers& List, TXJCustomWaterLoop* Loop, int Number)
{
    // The building comes from the list's plant, or is null when the list has none. The number also
    // serves as the boiler's text name.
    auto boiler = XJCreate<TXJBoiler>(List.Plant() ? List.Plant()->Building() : nullptr, Loop, Number, std::string(),
                                      std::to_string(Number));
    boiler->SetPlantEquipments(&List);
    // Odd numbers give hot water and even numbers steam. Number 3 gives 2 % 2 + 1 = 1, hot water;
    // number 4 gives 3 % 2 + 1 = 2, steam. The rule also applies to the second loop's numbering.
    boiler->SetTypeOf((Number - 1) % 2 + 1 == 1 ? btHotWater : btSteam);
    TXJBoiler* b = boiler.get();
    // The list takes ownership of the boiler; the returned pointer stays usable while the list
    // holds it.
    List.Add(std::move(boiler));
    return b;
}

TXJChiller* TXJCustomPlant::NewChiller(TXJChillers& List, TXJCustomWaterLoop* Loop, int Number)
{
    auto chiller = XJCreate<TXJChiller>(List.Plant() ? List.Plant()->Building() : nullptr, Loop, Number);
    chiller->SetPlantEquipments(&List);
    TXJChiller* c = chiller.get();
    List.Add(std::move(chiller));
    return c;
}

TXJCoolingTower* TXJCustomPlant::GetCoolingTower() const
{
    // The static_cast relies on the entry found by kind being a cooling tower.
    return static_cast<TXJCoolingTower*>(FHeatRejections->OfType(hwltCoolingTower));
}

TXJGeothermalExchange* TXJCustomPlant::GetGeoThermalExchange() const
{
    return static_cast<TXJGeothermalExchange*>(FHeatRejections->OfType(hwltGeothermic));
}

bool TXJCustomPlant::GetNeedFreeChiller() const { return false; }

bool TXJCustomPlant::GetNeedHeatRejection(TXJHeatRejectionType Kind) const
{
    // A cooling-tower kind maps to a cooling-tower condenser and a geothermic kind to a geothermal
    // one. Any other kind maps to an air condenser.
    const TXJCoolingSystemCondensationType wanted = Kind == hwltCoolingTower ? csctCoolingTower
        : Kind == hwltGeothermic                                             ? csctGeothermal
                                                                             : csctAirCondenser;
    for (int i = 0; i < FChillers->Count(); ++i) {
        const TXJChiller* c = FChillers->Items(i);
        // Only enabled chillers count; the first match answers.
        if (c->Enabled() && c->CondensationType() == wanted) return true;
    }
    return false;
}

bool TXJCustomPlant::GetNeedDummyChiller() const
{
    // True only when the dummy chilled loop exists and is enabled.
    const TXJCustomWaterLoop* dummy = XJBuildingWaterLoop(FBuilding, wltChilledDummy);
    return dummy && dummy->Enabled();
}

bool TXJCustomPlant::GetNeedCoolingTower() const { return GetNeedHeatRejection(hwltCoolingTower); }

bool TXJCustomPlant::GetNeedGeoThermalExchange() const { return GetNeedHeatRejection(hwltGeothermic); }

int TXJCustomPlant::GetNbOfEquipmentsVSD(TXJEnergyTransfertMode Mode) const { return 5; }

double TXJCustomPlant::GetSimulatedLoopPumpRatedFlowRate(TXJWaterLoopType LoopType) const { return 0; }

void TXJCustomPlant::ExecuteExpanded()
{
    // nothing here
}

namespace {

TXJInputFile* Input() { return SimulationGlobals().TemplateLibrary.Get(); }

}   // namespace

void TXJCustomPlant::Execute0()
{
    // Without a template library nothing is written.
    TXJInputFile* input = Input();
    if (!input) return;
    const TXJCustomCalculation* calc = FBuilding ? FBuilding->Calculation() : nullptr;
    // Four energies: suffix _M0.._M3 pairs heat content k with energy type k + 1, converted to a
    // heating source for its meter keyword. The keyword is empty without a calculation.
    for (int k = 0; k < 4; ++k) {
        const std::string m = "_M" + std::to_string(k);
        input->addValue("HV" + m, EnergyHeatContents.Values[static_cast<std::size_t>(k)]);
        const TXJHeatingSource source = EnergyTypeToHeatingSource(static_cast<TXJEnergyType>(k + 1));
        input->addText("TAG" + m, calc ? calc->GetMeterKeyword(source) : std::string());
    }
    input->AddSection("PLANT.0");
}

bool TXJCustomPlant::GetNeedAutoSizing() const
{
    // True as soon as any enabled equipment of any registered list is auto-sized.
    for (int l = 0; l < FEquipments->Count(); ++l) {
        const TXJCustomPlantEquipments* list = FEquipments->Items(l);
        for (int i = 0; i < list->Count(); ++i)
            if (list->Items(i)->Enabled() && list->Items(i)->Autosize()) return true;
    }
    return false;
}

void TXJCustomPlant::AddLogic()
{
    FEquipments->AddLogic();
    FHeatRejections->AddLogic();
    // The two flags follow the equipment and heat-rejection logic, and are skipped without a
    // template library.
    if (TXJInputFile* input = Input()) {
        input->addValue("dummy_chiller", GetNeedDummyChiller());
        input->addValue("free_chiller", GetNeedFreeChiller());
    }
}

bool TXJCustomPlant::GetIsAutoSize() const
{
    if (!FBuilding) return false;
    const bool plant = FBuilding->GetAutoSize(dstPLANT);
    // The new-construction reference sizes its plant only in the run that does not also size its systems.
    TXJCustomRule* rule = FBuilding->Rule();
    if (rule) {
        // A missing RuleMode link raises an error rather than assuming a mode.
        if (!BuildingLinks().RuleMode) plat::RaiseAbstractError("TXJBuildingLinks", "RuleMode");
        // With both plant and systems auto-sizing on, the reference run leaves the plant unsized.
        if (BuildingLinks().RuleMode(rule) == pNCref) return plant && !FBuilding->GetAutoSize(dstSYSTEMS);
    }
    return plant;
}

double TXJCustomPlant::GetSimulatedBoilersCapacity(TXJElectricalOrFuel Group) const
{
    // uBoth recurses once into the electrical and fuel groups and adds them.
    if (Group == uBoth) return GetSimulatedBoilersCapacity(uElectrical) + GetSimulatedBoilersCapacity(uFuel);
    double total = 0;
    for (int i = 0; i < FBoilers->Count(); ++i) {
        const TXJBoiler* b = FBoilers->Items(i);
        if (HeatingSourceToElectricalOrFuel(b->Source().TypeOf()) == Group)
            total += b->GetSimulatedCapacity(etmHeating);
    }
    if (!FBuilding) return total;
    const TXJPlantAssignment* assignment = XJBuildingPlantAssignment(FBuilding);
    // The plant-assignment boiler heat pump adds the building's simulated boiler load when its
    // source belongs to the group.
    if (assignment && HeatingSourceToElectricalOrFuel(assignment->BoilerHP().Source().TypeOf()) == Group)
        total += FBuilding->GetSimulatedBoilerLoad();
    // Chiller heating capacity and the heat-pump load always count as electrical, so uBoth
    // includes them exactly once.
    if (Group == uElectrical) {
        for (int i = 0; i < FChillers->Count(); ++i) total += FChillers->Items(i)->GetSimulatedCapacity(etmHeating);
        total += FBuilding->SimulatedHPLoad();
    }
    return total;
}

double TXJCustomPlant::GetSimulatedBoilersCapacityRatio(int Group) const
{
    // The uBoth ratio is 1 by definition, and a zero total gives 0 instead of dividing by zero.
    // For example, 30 electrical and 70 fuel give 0.3 and 0.7.
    if (Group == uBoth) return 1;
    const double both = GetSimulatedBoilersCapacity(uBoth);
    return both == 0 ? 0 : GetSimulatedBoilersCapacity(static_cast<TXJElectricalOrFuel>(Group)) / both;
}

namespace {

// Equipment on loops of a type the building does not use is switched off, with a warning each; a used
// loop type without enabled equipment is an error. Returns false for the error.
// Without Report nothing changes and no message is added: the verdict alone, and Skipped collects the
// equipment the check would switch off.
template <class L>
bool CheckLoopEquipment(TXJCustomBuilding& Building, L& List, TXJWaterLoopType LoopType, int WarningNo,
                        const char* NameKey, bool Needed, int ErrorNo, bool Report,
                        std::vector<const TXJPlantEquipment*>* Skipped = nullptr)
{
    // found tracks only enabled equipment on the loop type when the building uses it.
    bool found = false;
    const bool used = Building.GetNeedWaterLoop(LoopType);
    for (int i = 0; i < List.Count(); ++i) {
        auto* e = List.Items(i);
        // Disabled equipment, equipment without a loop, and equipment on another loop type are
        // ignored.
        if (!e->Enabled() || !e->WaterLoop() || e->WaterLoop()->TypeOf() != LoopType) continue;
        if (!used) {
            if (Skipped) Skipped->push_back(e);
            // With Report false the equipment is only recorded in Skipped; it stays enabled and no
            // warning is added.
            if (!Report) continue;
            e->SetEnabled(false);
            Building.Warnings().AddError(WarningNo, {NameKey + e->GetName(), "XMLID=" + e->XMLID()}, e->XMLID());
        } else
            found = true;
    }
    // With Needed false, as for chillers when the building needs none, a used loop may have no
    // equipment.
    if (used && !found && Needed) {
        if (Report) Building.Errors().AddError(ErrorNo, {}, std::string());
        return false;
    }
    return true;
}

}   // namespace

bool TXJCustomPlant::GetIsValid()
{
    // Without a building only the per-equipment checks run.
    if (!FBuilding) return FEquipments->IsValid();
    TXJCustomBuilding& b = *FBuilding;
    bool result = true;
    for (TXJWaterLoopType t : {wltHot, wltHotLT})
        result = CheckLoopEquipment(b, *FBoilers, t, 200000, "BoilerName=", true, 100043, true) && result;
    result =
        CheckLoopEquipment(b, *FChillers, wltChilled, 200001, "ChillerName=", b.NeedChiller(), 100042, true) && result;
    // An enabled chiller with a tower condenser needs an enabled tower, otherwise the check fails
    // with an error.
    if (GetNeedCoolingTower()) {
        const TXJCoolingTower* tower = GetCoolingTower();
        if (!tower || !tower->Enabled()) {
            b.Errors().AddError(100000, {}, std::string());
            result = false;
        }
    }
    if (GetNeedGeoThermalExchange()) {
        const TXJGeothermalExchange* ground = GetGeoThermalExchange();
        if (!ground || !ground->Enabled()) {
            b.Errors().AddError(100104, {}, std::string());
            result = false;
        }
    }
    // FEquipments->IsValid is evaluated first, so it runs even when result is already false. It
    // runs after the loop checks have switched off equipment on unused loops.
    return FEquipments->IsValid() && result;
}

bool TXJCustomPlant::PeekIsValid() const
{
    // Collects the equipment GetIsValid would switch off. That equipment is left out of the
    // per-equipment verdict, as GetIsValid disables it before its own per-equipment pass.
    std::vector<const TXJPlantEquipment*> skipped;
    bool result = true;
    if (FBuilding) {
        TXJCustomBuilding& b = *FBuilding;
        for (TXJWaterLoopType t : {wltHot, wltHotLT})
            result = CheckLoopEquipment(b, *FBoilers, t, 0, "", true, 0, false, &skipped) && result;
        result = CheckLoopEquipment(b, *FChillers, wltChilled, 0, "", b.NeedChiller(), 0, false, &skipped) && result;
        const TXJCoolingTower* tower = GetCoolingTower();
        if (GetNeedCoolingTower() && !(tower && tower->Enabled())) result = false;
        const TXJGeothermalExchange* ground = GetGeoThermalExchange();
        if (GetNeedGeoThermalExchange() && !(ground && ground->Enabled())) result = false;
    }
    for (int l = 0; l < FEquipments->Count(); ++l) {
        const TXJCustomPlantEquipments* list = FEquipments->Items(l);
        for (int i = 0; i < list->Count(); ++i) {
            const TXJPlantEquipment* e = list->Items(i);
            if (std::find(skipped.begin(), skipped.end(), e) == skipped.end() && !e->PeekIsValid()) result = false;
        }
    }
    return result;
}

void TXJCustomPlant::InitVar()
{
    // Each key is the list's or the equipment's tag plus a fixed suffix, read from the plant view.
    const TXJvarFile* v = XJPlantView();
    FBoilers->SetWaterPumpControl(XJViewPumpControl(v, FBoilers->GetTag() + "CTRL"));
    FChillers->SetWaterPumpControl(XJViewPumpControl(v, FChillers->GetTag() + "CTRL"));
    FChillers->SetThrottlingRange(XJViewF(v, FChillers->GetTag() + "BANDE_T"));
    FChillers->SetAirCondenserTemp(XJViewF(v, FChillers->GetTag() + "T_AIR"));
    for (int i = 0; i < FBoilers->Count(); ++i) {
        TXJBoiler* b = FBoilers->Items(i);
        b->SetOpeRatio(XJViewF(v, b->Tag2() + "OPE_RAT"));
    }
    for (int i = 0; i < FChillers->Count(); ++i) {
        TXJChiller* c = FChillers->Items(i);
        const std::string t = c->Tag2();
        // The five double-bundle condenser values are set in one call.
        c->SetDoubleBundle(XJViewF(v, t + "DB_COND_GPM_TON"), XJViewF(v, t + "T_ENTREE_COND"),
                           XJViewF(v, t + "T_SORTIE_COND"), XJViewF(v, t + "RATIO_RECUP_COND"),
                           XJViewF(v, t + "T_MAX_REC"));
    }
    FHeatRejections->InitVar();
}

namespace {

// The position of Text in a table of words, case ignored; 0 when absent.
template <class Table>
int WordIndex(const Table& Words, const std::string& Text)
{
    // The first entry and an absent word both give 0, so unknown text reads as the table's first
    // value.
    for (std::size_t i = 0; i < Words.size(); ++i)
        if (plat::SameText(std::string(Words[i]), Text)) return static_cast<int>(i);
    return 0;
}

double Number(const plat::TStringList& sl, const std::string& Name)
{
    // The value is trimmed and read with the file's number format; an empty or malformed value
    // gives 0.
    return plat::StrToFloatDef(plat::Trim(sl.Values(Name)), 0, FileFormatSettings);
}

int Integer(const plat::TStringList& sl, const std::string& Name)
{
    return plat::StrToIntDef(plat::Trim(sl.Values(Name)), 0);
}

// Only the exact text "1" is true, so "1 " or "true" read as false.
bool IsOne(const plat::TStringList& sl, const std::string& Name) { return sl.Values(Name) == "1"; }

}   // namespace

int MeterDigit(const std::string& Meter)
{
    // M1 to M3: natural gas, propane, fuel oil. Anything else is refused as the conversion would be.
    const char c = Meter.empty() ? '\0' : Meter.back();
    if (c < '1' || c > '3')
        throw plat::EConvertError("Le compteur « " + Meter + " » ne désigne pas un combustible (M1, M2 ou M3).");
    return c - '0';
}

void TXJCustomPlant::LoadVarList(const plat::TStringList& sl)
{
    for (int i = 0; i < FBoilers->Count(); ++i) {
        TXJBoiler* b = FBoilers->Items(i);
        const std::string t = b->GetTag();
        b->SetXMLID(sl.Values(t + "XMLID"));
        // The enabled flag comes from "Boiler" plus RefNo. The XMLID is read even for a disabled
        // boiler, which then keeps its other settings.
        b->SetEnabled(IsOne(sl, "Boiler" + std::to_string(b->RefNo())));
        if (!b->Enabled()) continue;
        // The pick-list index is shifted by 1 to give the boiler kind, so index 0 gives kind 1.
        b->SetKindOf(static_cast<TXJBoilerKind>(PickListValueIndex(sl, t + "KIND", 0) + 1));
        b->SetPriority(Integer(sl, t + "PRIO"));
        b->SetQuantity(Integer(sl, t + "NBRE"));
        b->SetAutosize(IsOne(sl, t + "AS"));
        const std::string type = sl.Values(t + "TYPE");
        // The source type is none for exactly "NONE", electricity for any text containing "ELEC",
        // otherwise taken from the fuel meter. A COMB_METER of "M2" gives source value 2 + 2 = 4.
        // A bad meter throws and leaves the remaining equipment unread.
        if (type == "NONE")
            b->Source().SetTypeOf(hsNone);
        else if (type.find("ELEC") != std::string::npos)
            b->Source().SetTypeOf(hsElectricity);
        else
            b->Source().SetTypeOf(static_cast<TXJHeatingSource>(2 + MeterDigit(sl.Values(t + "COMB_METER"))));
        b->Source().SetNominalPower(Number(sl, t + "DIM"));
        b->Source().SetFuelEfficiency(Number(sl, t + "HIR"));
        b->SetElectricEfficiency(Number(sl, t + "EIR"));
        b->SetModulation(IsOne(sl, t + "MOD"));
    }
    for (int i = 0; i < FChillers->Count(); ++i) {
        TXJChiller* c = FChillers->Items(i);
        const std::string t = c->GetTag();
        c->SetXMLID(sl.Values(t + "XMLID"));
        // The type and XMLID are set before the enabled test, so disabled chillers keep them as
        // well.
        c->SetTypeOf(static_cast<TXJChillerType>(WordIndex(ChillerTypeKeywords, sl.Values(t + "TYPE"))));
        c->SetEnabled(IsOne(sl, "Chiller" + std::to_string(c->RefNo())));
        if (!c->Enabled()) continue;
        c->SetPriority(Integer(sl, t + "PRIO"));
        c->SetQuantity(Integer(sl, t + "NBRE"));
        c->SetAutosize(IsOne(sl, t + "AS"));
        c->Source().SetNominalPower(Number(sl, t + "DIM"));
        c->SetElectricEfficiency(Number(sl, t + "EIR"));
        c->SetCompressorType(
            static_cast<TXJCoolingSystemCompressorType>(WordIndex(DOE2ChillerTypeNames, sl.Values(t + "TYPE_COMP"))));
        c->SetCondensationType(static_cast<TXJCoolingSystemCondensationType>(
            WordIndex(DOE2ChillerCondenserNames, sl.Values(t + "TYPE_COND"))));
        // Pick-list index 1 means a variable-speed drive; any other index means none.
        c->SetVariableSpeedDrive(PickListValueIndex(sl, t + "CTRL", 0) == 1);
        c->SetHotWaterLoopType(
            static_cast<TXJWaterLoopType>(WordIndex(WaterLoopTypeShortCodes, sl.Values(t + "HW_TYPE"))));
    }
    // Dual use of the tower stops the load: an error dialog, the run marked not OK when there is a
    // calculation, and the tower and ground settings left as they were.
    if (FBuilding && FBuilding->CoolingTowerDualUse()) {
        plat::TDialogRequest request;
        request.DlgType = plat::mtError;
        request.Instruction =
            "La tour d'eau ne peut pas être assignée en même temps \nà la boucle d'eau mitigée et aux "
            "refroidisseurs";
        request.Buttons = {plat::mbOK};
        plat::UI().ShowDialog(request);
        if (TXJCustomCalculation* calc = FBuilding->Calculation()) calc->SetRunOK(false);
        return;
    }
    // The tower keys carry no tag, since the plant holds a single tower.
    if (TXJCoolingTower* tower = GetCoolingTower()) {
        tower->SetTypeOf(static_cast<TXJCoolingTowerType>(WordIndex(CoolingTowerTypeCodes, sl.Values("TWR_TYPE"))));
        tower->SetRegulationMode(
            static_cast<TXJWaterTowerRegulation>(WordIndex(DOE2TowerSetPointNames, sl.Values("TWR_CTRL_TWB"))));
        tower->SetVariableSpeedDrive(PickListValueIndex(sl, "TWR_CTRL_CAP", 0) == 1);
        if (TXJCustomWaterLoop* loop = tower->WaterLoop())
            loop->SetVariableSpeedDrive(PickListValueIndex(sl, "TWR_PUMP_CTRL", 0) == 1);
        tower->SetStories(Integer(sl, "TWR_STORIES"));
        tower->FreeCooling().SetEnabled(IsOne(sl, "TWR_FREE"));
    }
    if (TXJGeothermalExchange* ground = GetGeoThermalExchange()) {
        ground->SetTypeOf(static_cast<TXJGeothermalLoopType>(PickListValueIndex(sl, "GEO_TYPE", 0)));
        if (TXJCustomWaterLoop* loop = ground->WaterLoop())
            loop->SetVariableSpeedDrive(PickListValueIndex(sl, "GEO_PUMP_CTRL", 0) == 1);
        ground->SetWellDepth(Number(sl, "GEO_WELL_DEPTH"));
    }
}

void TXJCustomPlant::Vlist(TXJvarList& sl)
{
    auto flag = [&sl](const std::string& Key, bool v) { sl.addFmt(Key, TXJBool(v), "", ""); };
    sl.AddNodeAndTitle(ClassName());
    sl.SetGoSort(true);
    flag("IsAutoSize", GetIsAutoSize());
    flag("IsValid", PeekIsValid());
    flag("NeedDummyChiller", GetNeedDummyChiller());
    flag("NeedFreeChiller", GetNeedFreeChiller());
    flag("NeedCoolingTower", GetNeedCoolingTower());
    flag("NeedGeoThermalExchange", GetNeedGeoThermalExchange());
    flag("NeedAutoSizing", GetNeedAutoSizing());
    // Each of the three groups is keyed by its letter, with the capacity and its share of the
    // total.
    for (TXJElectricalOrFuel g : {uElectrical, uFuel, uBoth}) {
        const std::string letter(ElectricalOrFuelLetters(g));
        sl.addFmt("SimulatedBoilersCapacity[" + letter + "]", GetSimulatedBoilersCapacity(g), 4, 15);
        sl.addFmt("SimulatedBoilersCapacityRatio[" + letter + "]", GetSimulatedBoilersCapacityRatio(g), 4, 15);
    }
    flag("NeedHeatRejection[tower]", GetNeedHeatRejection(hwltCoolingTower));
    flag("NeedHeatRejection[geothermal]", GetNeedHeatRejection(hwltGeothermic));
    for (TXJEnergyTransfertMode m : {etmHeating, etmCooling})
        sl.addFmt("NbOfEquipmentsVSD[" + std::string(EnergyTransferModeCodes.at(m)) + "]", GetNbOfEquipmentsVSD(m));
    // The pump flow is listed for each loop type from wltHot to wltCooledGeo.
    for (int t = wltHot; t <= wltCooledGeo; ++t)
        sl.addFmt("SimulatedLoopPumpRatedFlowRate[" +
                      std::string(WaterLoopTypeShortCodes.at(static_cast<std::size_t>(t))) + "]",
                  GetSimulatedLoopPumpRatedFlowRate(static_cast<TXJWaterLoopType>(t)), 6, 15);
    sl.SetGoSort(false);
    FEquipments->Vlist(sl);
    FHeatRejections->Vlist(sl);
    sl.DecLevel(1);
}

void TXJCustomPlant::Execute()
{
    // AddLogic comes first, then every registered equipment list, then only the enabled heat
    // rejections.
    AddLogic();
    FEquipments->Execute();
    for (int i = 0; i < FHeatRejections->Count(); ++i)
        if (FHeatRejections->Items(i)->Enabled()) FHeatRejections->Items(i)->Execute();
    TXJInputFile* input = Input();
    // Without a template library, addList and the plant and load-management sections are not
    // written.
    if (!input) return;
    input->addList();
    input->AddSection("PLANT");
    // Load-management input is written between the PLANT and LOAD-MANAGEMENT sections.
    FEquipments->ExecuteLA();
    input->AddSection("LOAD-MANAGEMENT");
}
