/*
 * Runs a building's plant assignment: the heat-pump boiler, a cooling tower and a geothermal
 * exchange on the boiler's loop, the domestic hot water and the exterior lighting, while the water
 * loops themselves are looked up from the building by type. The expected order is InitVar to take
 * defaults from the plant-assignment view, then LoadVarList to overwrite them from name=value
 * pairs, then GetIsValid, then Execute. Execute writes logic flags and text fields to the template
 * input file, lets each enabled part add its own fields, and closes with the "Plant_Assignment"
 * section. PeekIsValid and Vlist give the same verdict for dumps without recording errors. The
 * domestic hot water derives its demand and tank volume from floor area, consumption and the
 * temperature rise.
 */
#include "XJ.EE.Sim.Basics.PlantAssignment.h"

#include "Plat.Format.h"
#include "Plat.StringList.h"
#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomCalculation.h"
#include "TXJInputFile.h"
#include "TXJProcessEquipment.h"
#include "TXJScheduleEdit.h"
#include "TXJSimulationGlobals.h"
#include "TXJscheduleList.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Abstract.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.HvacSystems.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantEquipment.h"
#include "XJ.EE.Sim.Basics.Views.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Doe2.Types.h"
#include "XJ.EE.Sim.Factory.h"
#include "XJ.EE.Sim.Keywords.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Utils.h"
#include "XJ.utils.h"

// ---------------------------------------------------------------------------------------------------------
// TXJPlantAssignment

TXJPlantAssignment::TXJPlantAssignment(TXJCustomBuilding* cBuilding)
    : FBuilding(cBuilding),
      FBoilerHP(XJCreate<TXJBoilerHPloop>(cBuilding, XJBuildingWaterLoop(cBuilding, wltHeatPump))),
      FHeatRejections(XJCreate<TXJHeatRejections>(nullptr, this))
{
    // Made once the building is known: the hot water's source and the lighting ask the assignment for it.
    FDomesticHotWater = ModelFactories().NewDomesticHotWater(XJBuildingCalculationType(cBuilding), this);
    // Both heat rejections are built on the heat-pump boiler's loop, and GetCoolingTower and
    // GetGeoThermalExchange later find them by kind.
    FExteriorLighting = XJCreate<TXJExteriorLighting>(this);
    XJNewHeatRejection(hwltCoolingTower, FBoilerHP->WaterLoop(), *FHeatRejections);
    XJNewHeatRejection(hwltGeothermic, FBoilerHP->WaterLoop(), *FHeatRejections);
}

TXJPlantAssignment::~TXJPlantAssignment() = default;

TXJCustomDomesticHotWater* TXJPlantAssignment::DomesticHotWater() const { return FDomesticHotWater.get(); }

TXJCustomWaterLoop* TXJPlantAssignment::HotWaterLoop() const { return XJBuildingWaterLoop(FBuilding, wltHot); }

TXJCustomWaterLoop* TXJPlantAssignment::HotLtWaterLoop() const { return XJBuildingWaterLoop(FBuilding, wltHotLT); }

TXJCustomWaterLoop* TXJPlantAssignment::ChilledWaterLoop() const { return XJBuildingWaterLoop(FBuilding, wltChilled); }

TXJCustomWaterLoop* TXJPlantAssignment::HpWaterLoop() const { return XJBuildingWaterLoop(FBuilding, wltHeatPump); }

TXJCoolingTower* TXJPlantAssignment::GetCoolingTower() const
{
    // Callers test the result for null before using it.
    return static_cast<TXJCoolingTower*>(FHeatRejections->OfType(hwltCoolingTower));
}

TXJGeothermalExchange* TXJPlantAssignment::GetGeoThermalExchange() const
{
    return static_cast<TXJGeothermalExchange*>(FHeatRejections->OfType(hwltGeothermic));
}

namespace {

// Every Execute here returns at once when no template library is loaded, so nothing is written.
TXJInputFile* Input() { return SimulationGlobals().TemplateLibrary.Get(); }

double Number(const plat::TStringList& sl, const std::string& Name)
{
    // A missing or unparsable value reads as 0, so an absent key quietly gives a zero power or
    // efficiency.
    return plat::StrToFloatDef(plat::Trim(sl.Values(Name)), 0, FileFormatSettings);
}

// Only the exact text "1" counts; "true" or " 1" give false.
bool IsOne(const plat::TStringList& sl, const std::string& Name) { return sl.Values(Name) == "1"; }

// The position of Text in a list of words, case ignored; 0 when absent.
template <class Words>
int WordIndex(const Words& List, const std::string& Text)
{
    // A match on the first word and a word not in the list both give 0. With BoilerTypes, "NONE"
    // and an unknown word therefore both fall to the default case, while "HW" gives 2.
    int i = 0;
    for (const auto& w : List) {
        if (plat::SameText(std::string(w), Text)) return i;
        ++i;
    }
    return 0;
}

// The heat-pump loop is in use and cooled by that kind of rejection.
bool HpLoopCooledBy(const TXJCustomWaterLoop* Loop, TXJHeatRejectionType Kind)
{
    // A loop that is not a heat-pump loop fails the cast, so it never calls for a tower or ground
    // exchange.
    const auto* hp = dynamic_cast<const TXJHpWaterLoop*>(Loop);
    return hp && hp->CoolingLoopType() == Kind && hp->Enabled();
}

}   // namespace

bool TXJPlantAssignment::NeedCoolingTower() const { return HpLoopCooledBy(HpWaterLoop(), hwltCoolingTower); }

bool TXJPlantAssignment::NeedGeoThermalExchange() const { return HpLoopCooledBy(HpWaterLoop(), hwltGeothermic); }

// Plant autosizing is needed only when the heat-pump boiler is both enabled and set to autosize.
bool TXJPlantAssignment::NeedAutoSizing() const { return FBoilerHP->Enabled() && FBoilerHP->Autosize(); }

void TXJPlantAssignment::AddLogic()
{
    // Every loop type from wltUndefined to wltCooledGeo is visited, and any type the building has
    // no loop for is skipped.
    for (int t = wltUndefined; t <= wltCooledGeo; ++t)
        if (TXJCustomWaterLoop* loop = XJBuildingWaterLoop(FBuilding, static_cast<TXJWaterLoopType>(t)))
            loop->AddLogic();
    FHeatRejections->AddLogic();
    TXJInputFile* input = Input();
    if (!input) return;
    // Each flag is false when its owner is missing: no engine hot water, or no building for
    // autosize and the dummy chiller.
    input->addValue("domestic_hot_water", FDomesticHotWater && FDomesticHotWater->Enabled());
    input->addValue("ext_lighting", FExteriorLighting->Enabled());
    input->addValue("autosize", FBuilding && FBuilding->GetAutoSize(dstPLANT));
    const TXJCustomPlant* plant = FBuilding ? XJBuildingPlant(FBuilding) : nullptr;
    input->addValue("dummy_chiller", plant && plant->GetNeedDummyChiller());
}

bool TXJPlantAssignment::GetIsValid()
{
    bool failed = false;
    // Errors go to the building's list when there is one, but the failure is counted either way,
    // so each failed check below still makes the result false.
    auto error = [this, &failed](int ErrNo) {
        if (FBuilding) FBuilding->Errors().AddError(ErrNo, {}, std::string());
        failed = true;
    };
    const TXJCustomWaterLoop* hp = HpWaterLoop();
    if (XJBuildingIsLoopUsed(FBuilding, wltHeatPump) && !(hp && hp->GetIsValid())) error(100009);
    if (NeedCoolingTower()) {
        const TXJCoolingTower* tower = GetCoolingTower();
        // A heat-pump loop cooled by a tower needs that tower present and enabled; 213 does the
        // same for the ground exchange.
        if (!tower || !tower->Enabled()) error(100102);
    }
    if (NeedGeoThermalExchange()) {
        const TXJGeothermalExchange* ground = GetGeoThermalExchange();
        if (!ground || !ground->Enabled()) error(100105);
    }
    // The boiler is always checked; the hot water only when everything before it holds. A building without
    // engine has no domestic hot water to check.
    const bool boiler = FBoilerHP->GetIsValid();
    if (!boiler || failed) return false;
    // A building without an engine has no hot-water object and passes this step.
    return !FDomesticHotWater || FDomesticHotWater->GetIsValid();
}

void TXJPlantAssignment::InitVar()
{
    // Without an engine there is no domestic hot water to give defaults to.
    if (FDomesticHotWater) FDomesticHotWater->InitVar();
    for (int t = wltUndefined; t <= wltCooledGeo; ++t)
        if (TXJCustomWaterLoop* loop = XJBuildingWaterLoop(FBuilding, static_cast<TXJWaterLoopType>(t)))
            loop->InitVar();
    FHeatRejections->InitVar();
}

void TXJPlantAssignment::LoadVarList(const plat::TStringList& sl)
{
    // Without an engine there is no domestic hot water to load.
    if (FDomesticHotWater) FDomesticHotWater->LoadVarList(sl);
    // Only these four loops take settings here. Keys carry the loop's tag: a "CAP_CTRL" pick index
    // of 1 turns on the variable speed drive, and any other index turns it off.
    for (TXJWaterLoopType t : {wltHot, wltHotLT, wltChilled, wltHeatPump}) {
        TXJCustomWaterLoop* loop = XJBuildingWaterLoop(FBuilding, t);
        if (!loop) continue;
        const std::string tag = loop->GetTag();
        loop->SetVariableSpeedDrive(PickListValueIndex(sl, tag + "CAP_CTRL", 0) == 1);
        loop->SetTempReset(PickListValueIndex(sl, tag + "T_RESET", 0) == 1);
        loop->SetTemperature(Number(sl, tag + "T_ALIM"));
        if (auto* hp = dynamic_cast<TXJHpWaterLoop*>(loop))
            hp->SetCoolingLoopType(static_cast<TXJHeatRejectionType>(PickListValueIndex(sl, tag + "COOL", 0)));
    }
    TXJBoilerHPloop& boiler = *FBoilerHP;
    const std::string t = boiler.GetTag();
    // The pick-list index is zero-based and the kind starts at one, so index 0 becomes kind 1.
    boiler.SetKindOf(static_cast<TXJBoilerKind>(PickListValueIndex(sl, t + "KIND", 0) + 1));
    static constexpr const char* BoilerTypes[] = {"NONE", "ELECTRIC-BOILER", "HW", "FUEL-BOILER"};
    switch (WordIndex(BoilerTypes, sl.Values(t + "TYPE"))) {
    case 1: boiler.Source().SetTypeOf(hsElectricity); break;
    case 2: boiler.Source().SetTypeOf(hsHotWater); break;
    case 3:
        // MeterDigit gives 1 to 3, so a fuel boiler's source becomes ordinal 3, 4 or 5. An "M2"
        // meter gives 2 + 2 = 4.
        boiler.Source().SetTypeOf(static_cast<TXJHeatingSource>(2 + MeterDigit(sl.Values(t + "COMB_METER"))));
        break;
    default: boiler.Source().SetTypeOf(hsNone); break;
    }
    boiler.Source().SetNominalPower(Number(sl, t + "DIM"));
    boiler.Source().SetFuelEfficiency(Number(sl, t + "HIR"));
    boiler.SetAutosize(IsOne(sl, t + "AS"));
    // These settings are skipped when the kind is not in the heat-rejection list.
    if (TXJGeothermalExchange* ground = GetGeoThermalExchange()) {
        ground->SetTypeOf(static_cast<TXJGeothermalLoopType>(PickListValueIndex(sl, "GEO_TYPE", 0)));
        ground->SetWellDepth(Number(sl, "GEO_WELL_DEPTH"));
    }
    if (TXJCoolingTower* tower = GetCoolingTower()) {
        // Tower type and regulation are positions in their word lists, and an unknown word falls
        // back to position 0.
        tower->SetTypeOf(static_cast<TXJCoolingTowerType>(WordIndex(CoolingTowerTypeCodes, sl.Values("TWR_TYPE"))));
        tower->SetRegulationMode(
            static_cast<TXJWaterTowerRegulation>(WordIndex(DOE2TowerSetPointNames, sl.Values("TWR_CTRL_TWB"))));
        tower->SetVariableSpeedDrive(PickListValueIndex(sl, "TWR_CTRL_CAP", 0) == 1);
        tower->SetStories(plat::StrToIntDef(plat::Trim(sl.Values("TWR_STORIES")), 0));
    }
    TXJExteriorLighting& ex = *FExteriorLighting;
    ex.SetNominalPower(Number(sl, "EX_KW"));
    ex.SetRegulationPourcentage(Number(sl, "EX_REG"));
    ex.SetReplacementPourcentage(Number(sl, "EX_REP"));
    // The same one-based shift as the boiler kind: pick index 2 gives lighting type 3.
    ex.SetTypeOf(static_cast<TXJExteriorLightingType>(PickListValueIndex(sl, "EX_TYP", 0) + 1));
    ex.SetCentralizedControl(IsOne(sl, "EX_CC"));
}

bool TXJPlantAssignment::PeekIsValid() const
{
    const TXJCustomWaterLoop* hp = HpWaterLoop();
    // The same checks as GetIsValid, in the same order, but the boiler and hot water are asked
    // with PeekIsValid, so nothing is logged or changed.
    bool failed = XJBuildingIsLoopUsed(FBuilding, wltHeatPump) && !(hp && hp->GetIsValid());
    const TXJCoolingTower* tower = GetCoolingTower();
    if (NeedCoolingTower() && !(tower && tower->Enabled())) failed = true;
    const TXJGeothermalExchange* ground = GetGeoThermalExchange();
    if (NeedGeoThermalExchange() && !(ground && ground->Enabled())) failed = true;
    if (!FBoilerHP->PeekIsValid() || failed) return false;
    return !FDomesticHotWater || FDomesticHotWater->PeekIsValid();
}

void TXJPlantAssignment::Vlist(TXJvarList& sl)
{
    auto flag = [&sl](const std::string& Key, bool v) { sl.addFmt(Key, TXJBool(v), "", ""); };
    TXJObject::Vlist(sl, ClassName());
    // The dump uses PeekIsValid so that listing a plant never adds errors to the building.
    flag("IsValid", PeekIsValid());
    flag("NeedCoolingTower", NeedCoolingTower());
    flag("NeedGeoThermalExchange", NeedGeoThermalExchange());
    flag("NeedAutoSizing", NeedAutoSizing());
    if (FDomesticHotWater) FDomesticHotWater->Vlist(sl);
    FExteriorLighting->Vlist(sl);
    sl.DecLevel(1);
    FBoilerHP->Vlist(sl);
    FHeatRejections->Vlist(sl);
    sl.DecLevel(1);
}

void TXJPlantAssignment::Execute()
{
    TXJInputFile* input = Input();
    if (!input) return;
    // Without a building the systems field gets two blanks.
    input->addText("SYSTS", FBuilding ? FBuilding->HvacSystems().ListTags() : std::string("  "));
    // AddLogic runs before the AUTOSIZE text so that this text, written afterwards, is the value
    // the section sees.
    AddLogic();
    // Field names ignore case: the logic flag "autosize" just written would stand in the section's
    // AUTOSIZE, which comments its line out with "$" or leaves it with one blank.
    input->addText("AUTOSIZE", FBuilding && FBuilding->GetAutoSize(dstPLANT) ? "$" : " ");
    // Each part writes its fields only when enabled. The section is added last, after the loops
    // and heat rejections have written theirs.
    if (FDomesticHotWater && FDomesticHotWater->Enabled()) FDomesticHotWater->Execute();
    if (FExteriorLighting->Enabled()) FExteriorLighting->Execute();
    for (int t = wltUndefined; t <= wltCooledGeo; ++t) {
        TXJCustomWaterLoop* loop = XJBuildingWaterLoop(FBuilding, static_cast<TXJWaterLoopType>(t));
        if (loop && loop->Enabled()) loop->Execute();
    }
    for (int i = 0; i < FHeatRejections->Count(); ++i)
        if (FHeatRejections->Items(i)->Enabled()) FHeatRejections->Items(i)->Execute();
    input->addList();
    input->AddSection("Plant_Assignment");
}

// ---------------------------------------------------------------------------------------------------------
// TXJCustomDomesticHotWater

TXJCustomDomesticHotWater::TXJCustomDomesticHotWater(TXJPlantAssignment* cPlantAssign)
    : TXJObject("DHW"), FPlantAssign(cPlantAssign), FCurves(XJCreate<TXJCurveFit>(GetTag())),
      Fsource(XJCreate<TXJCustomSource>(nullptr, GetTag())),
      FDemandSchedule(XJCreate<TXJscheduleList>(cPlantAssign, 2, 0, 2, stES))
{
    // Without a plant assignment the source has no building, and Capacity and the other
    // building-based values fall back to empties.
    if (cPlantAssign) Fsource->SetBuilding(cPlantAssign->Building());
}

TXJCustomDomesticHotWater::~TXJCustomDomesticHotWater() = default;

// Defaults come from the plant-assignment view under this object's tag, and LoadVarList may
// overwrite them later.
void TXJCustomDomesticHotWater::InitVar()
{
    const TXJvarFile* v = XJPlantAssignmentView();
    FTemperatureIn = XJViewF(v, GetTag() + "TIN");
    FTemperatureOut = XJViewF(v, GetTag() + "TOUT");
    FLosses = XJViewF(v, GetTag() + "PERTE");
    FWaterTempInSchedule = XJViewS(v, GetTag() + "SY_TIN");
    FWaterTempOutSchedule = XJViewS(v, GetTag() + "SY_TOUT");
}

double TXJCustomDomesticHotWater::DeltaT() const { return GetTemperatureOut() - GetTemperatureIn(); }

std::string TXJCustomDomesticHotWater::DemandScheduleName() const { return SystemScheduleName(FScheduleIdx, "ES"); }

void TXJCustomDomesticHotWater::SetScheduleIdx(const std::string& v) { FScheduleIdx = CleanEngineText(v); }

double TXJCustomDomesticHotWater::Capacity() const
{
    const TXJCustomBuilding* b = FPlantAssign ? FPlantAssign->Building() : nullptr;
    // Floor area times consumption per area; 1000 of area at 2 gives 2000, and no building gives
    // 0.
    return (b ? b->Area() : 0) * FConsumption;
}

double TXJCustomDomesticHotWater::GetTankVolume() const { return GetDemand() * 60; }

double TXJCustomDomesticHotWater::GetDemand() const
{
    const double dt = DeltaT();
    const double d = XJViewF(XJPlantAssignmentView(), GetTag() + "FDEM");
    // A missing variable reads -1: no negative demand.
    if (dt == 0 || d <= 0) return 0;
    // Traced: capacity 2000, a rise of 50 and FDEM 8 give 2000 × 3.412969 / 400 ≈ 17.06, and
    // GetTankVolume then gives about 1023.9. A zero rise returns 0 and avoids the division.
    return Capacity() * 3.412969 / (dt * d);
}

double TXJCustomDomesticHotWater::GetElectricEfficiency() const
{
    // The EIR default is read with the source type as an extra argument.
    return XJViewF(XJPlantAssignmentView(), GetTag() + "EIR", Fsource->TypeOf());
}

std::string TXJCustomDomesticHotWater::Name() const
{
    const TXJCustomBuilding* b = FPlantAssign ? FPlantAssign->Building() : nullptr;
    const TXJCustomWaterLoop* loop = b ? XJBuildingWaterLoop(b, wltDHW) : nullptr;
    // When the building has no domestic-hot-water loop, the name ends with the bare "-".
    return GetTag0() + "-" + (loop ? loop->GetTag0() : std::string());
}

std::string TXJCustomDomesticHotWater::LoopName() const
{
    const TXJCustomBuilding* b = FPlantAssign ? FPlantAssign->Building() : nullptr;
    const TXJCustomWaterLoop* loop = b ? XJBuildingWaterLoop(b, wltDHW) : nullptr;
    // A disabled loop is treated like a missing one, so the field stays empty.
    return loop && loop->Enabled() ? loop->Name() : std::string();
}

std::string TXJCustomDomesticHotWater::GetSourceTag() const
{
    const TXJCustomBuilding* b = FPlantAssign ? FPlantAssign->Building() : nullptr;
    return std::string(FuelTypeKeyword(XJBuildingCalculationType(b), Fsource->TypeOf()));
}

void TXJCustomDomesticHotWater::LoadVarList(const plat::TStringList& sl)
{
    static constexpr const char* Types[] = {"NONE", "ELECTRIC", "GAS", "HEAT-PUMP"};
    switch (WordIndex(Types, sl.Values("DHW_TYPE"))) {
    case 1: Fsource->SetTypeOf(hsElectricity); break;
    // A gas heater takes its source from the meter the same way the fuel boiler does: "M1" gives
    // ordinal 3.
    case 2: Fsource->SetTypeOf(static_cast<TXJHeatingSource>(2 + MeterDigit(sl.Values("DHW_COMPTEUR")))); break;
    // The heat pump itself, not the value a shifted look-up of the word would give.
    case 3: Fsource->SetTypeOf(hsHeatPump); break;
    default: Fsource->SetTypeOf(hsNone); break;
    }
    SetScheduleIdx(sl.Values("DHW_SCH"));
    FConsumption = Number(sl, "DHW_PUIS");
    Fsource->SetFuelEfficiency(Number(sl, "DHW_HIR"));
}

bool TXJCustomDomesticHotWater::PeekIsValid() const
{
    const std::string name = DemandScheduleName();
    // An empty schedule name fails at once. Otherwise the schedule must exist as a section in the
    // template library or in the custom schedule editor.
    if (name.empty()) return false;
    const TXJSimulationGlobals& g = SimulationGlobals();
    const TXJInputFile* templates = g.TemplateLibrary.Get();
    const TXJScheduleEdit* custom = g.ScheduleEdit.Get();
    return (templates && templates->SectionExists(name)) || (custom && custom->SectionExists(name));
}

double TXJCustomDomesticHotWater::GetTemperatureIn() const { return FTemperatureIn; }

double TXJCustomDomesticHotWater::GetTemperatureOut() const { return FTemperatureOut; }

// Enabled depends only on the source type, so a DHW_TYPE of "NONE" or an unknown word turns the
// hot water off.
bool TXJCustomDomesticHotWater::GetEnabled() const { return Fsource->TypeOf() != hsNone; }

bool TXJCustomDomesticHotWater::GetIsValid()
{
    if (PeekIsValid()) return true;
    if (TXJCustomBuilding* b = FPlantAssign ? FPlantAssign->Building() : nullptr)
        b->Errors().AddError(100093, {"ScheduleID=" + FScheduleIdx}, std::string());
    return false;
}

void TXJCustomDomesticHotWater::Vlist(TXJvarList& sl)
{
    auto num = [&sl](const std::string& Key, double v) { sl.addFmt(Key, v, 4, 15); };
    TXJObject::Vlist(sl, ClassName());
    num("Demand", GetDemand());
    num("Capacity", Capacity());
    num("ElectricEfficiency", GetElectricEfficiency());
    num("Losses", FLosses);
    num("TemperatureIn", GetTemperatureIn());
    num("TemperatureOut", GetTemperatureOut());
    sl.addFmt("WaterTempInSchedule", FWaterTempInSchedule);
    sl.addFmt("WaterTempOutSchedule", FWaterTempOutSchedule);
    sl.addFmt("DemandSchedule", DemandScheduleName());
    sl.addFmt("IsValid", TXJBool(PeekIsValid()), "", "");
    num("Consumption", FConsumption);
    sl.addFmt("ScheduleIdx", FScheduleIdx);
    num("TankVolume", GetTankVolume());
    num("DeltaT", DeltaT());
    sl.addFmt("LoopName", LoopName());
    sl.addFmt("SourceTag", GetSourceTag());
    sl.addFmt("Name", Name());
    // Sorting is turned off before the source and curves are listed below the hot water's own
    // fields.
    sl.SetGoSort(false);
    Fsource->Vlist(sl);
    sl.DecLevel(1);
    FCurves->Vlist(sl);
    sl.DecLevel(1);
}

void TXJCustomDomesticHotWater::Execute()
{
    TXJInputFile* input = Input();
    if (!input) return;
    const std::string tag = GetTag();
    // The source runs first, and its efficiency code then goes to one curve only: EIR for an
    // electric source, HIR for any other. The unused curve gets an empty code.
    Fsource->Execute();
    TXJCustomBuilding* b = FPlantAssign ? FPlantAssign->Building() : nullptr;
    const std::string code = b ? b->GetSourceEfficiencyCode(Fsource.get(), GetTag0(), std::string()) : std::string();
    const bool electric = Fsource->TypeOf() == hsElectricity;
    FCurves->SetHirFplr(electric ? std::string() : code);
    FCurves->SetEirFplr(electric ? code : std::string());
    FCurves->Execute();
    // The demand schedule is loaded and saved under the same id that PeekIsValid checked.
    FDemandSchedule->LoadSch(FScheduleIdx);
    FDemandSchedule->Save(FScheduleIdx);
    input->addText(tag + "NAME", Name());
    input->addText(tag + "TZONE", b ? b->ThermalSpaceTag() : std::string());
    input->addText(tag + "LOOP", LoopName());
    input->addText(tag + "SOURCE", GetSourceTag());
    input->addValue(tag + "EIR", GetElectricEfficiency());
    input->addValue(tag + "PERTE", FLosses);
    input->addValue(tag + "TOUT", GetTemperatureOut());
    input->addValue(tag + "TIN", GetTemperatureIn());
    input->addValue(tag + "GPM", GetDemand());
    input->addValue(tag + "VOL", GetTankVolume());
    input->addValue(tag + "CAP", Capacity(), 0);
    // A temperature schedule is written only when the view supplied a name for it.
    if (!FWaterTempInSchedule.empty()) input->AddSchedulePP(tag + "SY_IN", FWaterTempInSchedule);
    if (!FWaterTempOutSchedule.empty()) input->AddSchedulePP(tag + "SY_OUT", FWaterTempOutSchedule);
}
