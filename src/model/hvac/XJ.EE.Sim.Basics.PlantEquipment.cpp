/*
 * Builds the plant-equipment objects that write their values into the engine input file taken from
 * the template library, and the same values into variable-list dumps. TXJCurveFit keeps twelve
 * curve names and writes each one under its owner's tag plus the curve's kind name.
 * TXJPlantEquipment works out unit counts, unit sizes, names and ratios from its enabled state,
 * entered quantity, variable-speed drive and its source's nominal power. Execute writes those
 * under tag-prefixed keys, and AddLogic writes the logic flags. Boilers, the heat-pump-loop boiler
 * and chillers override the engine type word, the ratios and the curve prefix, and they set their
 * curve names while they write.
 */
#include "XJ.EE.Sim.Basics.PlantEquipment.h"

#include <cmath>

#include "Plat.Text.h"
#include "TXJCustomBuilding.h"
#include "TXJInputFile.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.HeatPumps.h"
#include "XJ.EE.Sim.Basics.HeatRejection.h"
#include "XJ.EE.Sim.Basics.Heatings.h"
#include "XJ.EE.Sim.Basics.Plant.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Basics.Views.h"
#include "XJ.EE.Sim.Basics.WaterLoops.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Keywords.h"
#include "XJ.EE.Sim.Links.h"

namespace {

// Can be null. Every writer in this file then returns at once and writes nothing.
TXJInputFile* Input() { return SimulationGlobals().TemplateLibrary.Get(); }

// The bool goes through TXJBool, and the two empty strings are passed as the last format
// arguments. Num passes 4 and 15 as format arguments. Bracketed turns 3 into "[3]".
void Flag(TXJvarList& sl, const std::string& Key, bool v) { sl.addFmt(Key, TXJBool(v), "", ""); }
void Num(TXJvarList& sl, const std::string& Key, double v) { sl.addFmt(Key, v, 4, 15); }
std::string Bracketed(int v) { return "[" + std::to_string(v) + "]"; }

// The engine's flow-control word of a loop (variable flow with a variable-speed pump).
std::string LoopFlowWord(TXJCalculationType Engine, const TXJCustomWaterLoop& Loop)
{
    // Passes 2 to LoopFlowKeyword when the loop has a variable-speed drive and 1 otherwise,
    // together with the engine and the loop's type.
    return std::string(LoopFlowKeyword(Engine, Loop.TypeOf(), Loop.GetVariableSpeedDrive() ? 2 : 1));
}

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJCurveFit

TXJCurveFit::TXJCurveFit(const std::string& cTag) { SetTag(cTag); }

// With a stored name "SYS3-RF", index 1 returns that name followed by CurveKindSuffixes[1]. A
// stored name "SDL..." is returned unchanged, because the prefix test is case-sensitive. An Index
// outside 0..11 throws std::out_of_range from at().
std::string TXJCurveFit::Curve(int Index) const
{
    const std::string& name = PeekCurve(Index);
    if (name.empty() || name.starts_with("SDL")) return name;
    return name + std::string(CurveKindSuffixes.at(static_cast<std::size_t>(Index)));
}

// All twelve slots are written, empty ones included, as empty names. Each key is the tag followed
// by the kind name, so two owners that share a tag write the same keys.
void TXJCurveFit::Execute()
{
    TXJInputFile* input = Input();
    if (!input) return;
    for (int i = 0; i < static_cast<int>(Flist.size()); ++i)
        input->AddCurve(GetTag() + std::string(CurveKindNames.at(static_cast<std::size_t>(i))), Curve(i));
}

// The dump lists only the slots that are not empty, and it shows the stored names without the
// suffix that Curve adds.
void TXJCurveFit::Vlist(TXJvarList& sl)
{
    sl.AddNodeAndTitle(ClassName());
    for (std::size_t i = 0; i < Flist.size(); ++i)
        if (!Flist[i].empty()) sl.addFmt(std::string(CurveKindNames.at(i)), Flist[i]);
    sl.SetGoSort(false);
    sl.DecLevel(1);
}

// Returns the raw stored name, with no suffix. at() throws for an index outside 0..11.
const std::string& TXJCurveFit::PeekCurve(int Index) const { return Flist.at(static_cast<std::size_t>(Index)); }

void TXJCurveFit::SetCurve(int Index, const std::string& Name) { Flist.at(static_cast<std::size_t>(Index)) = Name; }

// ---------------------------------------------------------------------------------------------------------
// TXJPlantEquipment

TXJPlantEquipment::TXJPlantEquipment(TXJCustomBuilding* cBuilding, TXJPlantEquipmentType cTypeOfEqu,
                                     TXJCustomWaterLoop* cLoop, std::int32_t cRefNo, const std::string& cPreTag,
                                     const std::string& cSufTag)
    : TXJObjectOfList(nullptr), FTypeOfEqu(cTypeOfEqu), FBuilding(cBuilding), FWaterLoop(cLoop)
{
    // cTypeOfEqu indexes both tables directly, so it must be 0, 1 or 2. Entry 0 is a placeholder,
    // and only boilers and chillers have real words.
    static constexpr const char* tags[] = {"x", "BOIL", "CHIL"};
    static constexpr const char* keys[] = {"x", "BOILER", "CHILLER"};
    const std::string tag0 = tags[cTypeOfEqu];
    InitTags(tag0);
    // With pre-tag "HP" and no suffix, a boiler gets the tag "HP_BOIL_". Chiller 2 gets "CHIL2_".
    SetTag((cPreTag.empty() ? std::string() : cPreTag + "_") + tag0 + cSufTag + "_");
    // Chiller 2 gets the logic tag "chiller2".
    SetTagLogic(plat::LowerCase(keys[cTypeOfEqu]) + std::to_string(cRefNo));
    // Ftag1 is the first letter of the tag word ("B" or "C"). FTag2 is the key word with an
    // underscore, such as "CHILLER_", which prefixes the plant-view lookups.
    Ftag1 = tag0.substr(0, 1);
    FTag2 = std::string(keys[cTypeOfEqu]) + "_";
    // The curves and the source are created after SetTag, so they take the equipment's final tag.
    FCurves = XJCreate<TXJCurveFit>(GetTag());
    FSource = XJCreate<TXJCustomSource>(nullptr, GetTag());
    NumberOwnWay(cRefNo);
    FSource->SetBuilding(cBuilding);
    SetEnabled(false);
}

TXJPlantEquipment::~TXJPlantEquipment() = default;

// Only boilers and chillers have an engine word.
std::string TXJPlantEquipment::GetTagCode() const { return {}; }

bool TXJPlantEquipment::PeekIsValid() const
{
    // Enabled without a power and not sized by the engine; only boilers and chillers carry a capacity. The
    // power is the one written: a source without type has none, whatever was stored.
    if (FTypeOfEqu != peBoiler && FTypeOfEqu != peChiller) return true;
    // Example: an enabled chiller whose source has nominal power 0, with FAutosize false, is
    // invalid.
    return !Enabled() || FSource->NominalPower() != 0 || FAutosize;
}

bool TXJPlantEquipment::GetIsValid()
{
    // Only boilers and chillers get past this check, so the else branch of the code choice stands
    // for a chiller.
    if (PeekIsValid()) return true;
    // Without a building, the failure is returned and no message is recorded.
    if (FBuilding) {
        const bool boiler = FTypeOfEqu == peBoiler;
        FBuilding->Errors().AddError(
            boiler ? 100014 : 100010,
            {std::string(boiler ? "BoilerName=" : "ChillerName=") + GetName(), "XMLID=" + FXMLID}, FXMLID);
    }
    return false;
}

std::string TXJPlantEquipment::GetName() const
{
    // Example: the type's caption followed by " #3" for RefNo 3.
    return std::string(PlantEquipmentNames(FTypeOfEqu)) + " #" + std::to_string(RefNo());
}

std::int32_t TXJPlantEquipment::QuantityVSD() const
{
    if (!Enabled()) return 0;
    // Applies when the entered quantity is 2 or less, zero or negative included, and the drive is
    // set. The plant then gives the unit count for this equipment's transfer mode; with no plant
    // the count is 5.
    if (FQuantity <= 2 && FVariableSpeedDrive) {
        const TXJCustomPlant* plant = GetPlant();
        return plant ? plant->GetNbOfEquipmentsVSD(FTypeOfETM) : 5;
    }
    return 1;
}

// Example: 2 entered units with a drive and a plant count of 3 give 6 units. Each unit is
// NominalPower/3, so TotalPower is 6 × P/3 = 2P.
std::int32_t TXJPlantEquipment::Quantity() const { return Enabled() ? FQuantity * QuantityVSD() : 0; }

double TXJPlantEquipment::Size() const
{
    if (!Enabled()) return 0;
    const std::int32_t vsd = QuantityVSD();
    // A plant count of 0 gives size 0 and avoids a division by zero.
    return vsd == 0 ? 0 : FSource->NominalPower() / vsd;
}

double TXJPlantEquipment::TotalPower() const { return Enabled() ? Quantity() * Size() : 0; }

double TXJPlantEquipment::COP() const
{
    const double eff = GetElectricEfficiency();
    // An efficiency of 0 turns the divisor into 1, so COP is 1 and not infinite. An efficiency of
    // 0.25 gives a COP of 4.
    return 1 / (eff + (eff == 0 ? 1 : 0));
}

double TXJPlantEquipment::Temperature() const { return FWaterLoop ? FWaterLoop->Temperature() : 0; }

bool TXJPlantEquipment::GoAutoSize() const
{
    if (!FBuilding) return false;
    // System autosizing counts only when this unit or the whole building asks for it. Failing
    // that, the plant autosizing flag alone decides.
    if (FBuilding->GetAutoSize(dstSYSTEMS) && (FAutosize || FBuilding->AutoSizeALL())) return true;
    return FBuilding->GetAutoSize(dstPLANT);
}

std::string TXJPlantEquipment::NameCode() const
{
    // Example: "EQU-X-1" for loop tag0 "X" and RefNo 1. Without a loop the name is "EQU--1".
    return "EQU-" + LoopTag0(FWaterLoop) + "-" + std::to_string(RefNo());
}

std::string TXJPlantEquipment::FindNameCodeQ(int noQ) const
{
    // With more than one unit, or with 0 units when disabled, a letter is added: noQ 1 gives
    // "EQU-X-1B".
    if (Quantity() == 1) return NameCode();
    return NameCode() + static_cast<char>('A' + noQ);
}

std::string TXJPlantEquipment::FindNameCodeQHP(int noQ) const
{
    std::string name = NameCode();
    const std::int32_t no = RefNo();
    // Only RefNo 1 and 2 are looked up, at heat-pump index RefNo-1. The letter is added only when
    // that water-to-water entry counts more than one. "-HP" is always added.
    if ((no == 1 || no == 2) && FBuilding &&
        FBuilding->GetHeatPumpsOf(hptWaterToWater, FTypeOfETM).NumberOf(no - 1) > 1)
        name += static_cast<char>('A' + noQ);
    return name + "-HP";
}

std::string TXJPlantEquipment::GetLoopName() const { return FWaterLoop ? FWaterLoop->Name() : std::string(); }

// Read from the plant view under a key such as "BOILER_LOSS", with no index.
double TXJPlantEquipment::GetLosses() const { return XJViewF(XJPlantView(), FTag2 + "LOSS"); }

double TXJPlantEquipment::GetElectricEfficiency() const { return FElectricEfficiency; }

double TXJPlantEquipment::GetMinRatio() const { return 0; }

double TXJPlantEquipment::GetMaxRatio() const { return FMaxRatio; }

double TXJPlantEquipment::GetOpeRatio() const { return FOpeRatio; }

std::string TXJPlantEquipment::GetCurvePrefix() const { return {}; }

TXJCustomPlant* TXJPlantEquipment::GetPlant() const { return FBuilding ? XJBuildingPlant(FBuilding) : nullptr; }

TXJPlantAssignment* TXJPlantEquipment::GetPlantAssignment() const
{
    return FBuilding ? XJBuildingPlantAssignment(FBuilding) : nullptr;
}

double TXJPlantEquipment::GetSimulatedCapacity(TXJEnergyTransfertMode Mode) const
{
    // Heating equipment reports nothing for cooling. A chiller (cooling) is not filtered for
    // heating.
    if (FTypeOfETM == etmHeating && Mode == etmCooling) return 0;
    if (!FBuilding) return 0;
    // Where each engine reports its equipment: DOE-2.1E under the type word, DOE-2.2 unit by unit under the
    // units' names; EnergyPlus reports no plant equipment.
    switch (XJBuildingCalculationType(FBuilding)) {
    case ctDOE2: return FBuilding->GetSimulatedPlantValue(GetTagCode(), Mode);
    case ctDOE22: {
        double sum = 0;
        // Adds the value reported for each unit name "EQU-...A", "EQU-...B" and so on. A disabled
        // unit has Quantity 0 and sums to 0.
        for (int q = 0; q < Quantity(); ++q) sum += FBuilding->GetSimulatedPlantValue(FindNameCodeQ(q), Mode);
        return sum;
    }
    default: return 0;
    }
}

std::int32_t TXJPlantEquipment::GetIdTag() const { return 0; }

bool TXJPlantEquipment::GetIsGeothermal() const { return false; }

void TXJPlantEquipment::AddLogic()
{
    TXJInputFile* input = Input();
    if (!input) return;
    // The "TAG"/"TAL" keys carry only the type letter, so every boiler writes the same keys, as
    // every chiller does. The tag-prefixed keys written by Execute are kept apart per unit.
    input->addValue(GetTagLogic(), static_cast<int>(GetIdTag()));
    input->addText("TAG" + Ftag1, GetTag());
    input->addText("TAL" + Ftag1, GetTagLogic());
    input->addText("TAGLP", FWaterLoop ? FWaterLoop->GetTag() : std::string());
    input->addValue(GetTagLogic() + "autosize", GoAutoSize());
}

// The values are computed through the virtual getters, so a subclass's ratios and tag code show
// here. The node titled with the class name is opened last and left open, and each override writes
// under it and then closes a level.
void TXJPlantEquipment::Vlist(TXJvarList& sl)
{
    sl.AddNodeAndTitle(NameCode());
    Num(sl, "MinRatio", GetMinRatio());
    Num(sl, "MaxRatio", GetMaxRatio());
    Num(sl, "OpeRatio", GetOpeRatio());
    sl.addFmt("TagCode", GetTagCode());
    Num(sl, "Losses", GetLosses());
    Num(sl, "TotalPower", TotalPower());
    Num(sl, "Size", Size());
    sl.addFmt("Priority", static_cast<int>(FPriority));
    sl.addFmt("Quantity", static_cast<int>(Quantity()));
    sl.addFmt("QuantityVSD", static_cast<int>(QuantityVSD()));
    sl.addFmt("Name", GetName());
    sl.addFmt("NameCode", NameCode());
    sl.addFmt("NameCodeQ[0]", FindNameCodeQ(0));
    sl.addFmt("Tag1", Ftag1);
    sl.addFmt("Tag2", FTag2);
    sl.addFmt("RefNo", static_cast<int>(RefNo()));
    sl.addFmt("XMLID", FXMLID);
    Flag(sl, "IsValid", PeekIsValid());
    Flag(sl, "VariableSpeedDrive", FVariableSpeedDrive);
    Num(sl, "ElectricEfficiency", GetElectricEfficiency());
    sl.addFmt("CurvePrefix", GetCurvePrefix());
    Flag(sl, "AutoSize", FAutosize);
    sl.addFmt("LoopName", GetLoopName());
    Num(sl, "Temperature", Temperature());
    sl.addFmt("IdTag", static_cast<int>(GetIdTag()));
    Flag(sl, "IsDummy", FIsDummy);
    Flag(sl, "IsFree", FIsFree);
    Flag(sl, "IsGeothermal", GetIsGeothermal());
    Num(sl, "COP", COP());
    sl.addFmt("TypeOfETM", std::string(EnergyTransferModeKeywords.at(FTypeOfETM)));
    for (TXJEnergyTransfertMode m : {etmHeating, etmCooling})
        Num(sl, "SimulatedCapacity[" + std::string(EnergyTransferModeKeywords.at(m)) + "]", GetSimulatedCapacity(m));
    sl.SetGoSort(false);
    FSource->Vlist(sl);
    sl.DecLevel(1);
    FCurves->Vlist(sl);
    sl.AddNodeAndTitle(ClassName());
    sl.SetGoSort(true);
}

void TXJPlantEquipment::Execute()
{
    TXJInputFile* input = Input();
    if (!input) return;
    const std::string tag = GetTag();
    // The source and the curves are written before the equipment's own keys. Boiler and chiller
    // overrides depend on this to choose when their curve names are set.
    FSource->Execute();
    FCurves->Execute();
    // The supply loop's flow-control word is written under the loop's own tag, so every piece of
    // equipment on the same loop writes that key.
    if (FWaterLoop)
        input->addText(FWaterLoop->GetTag() + "GPM_CTRL",
                       LoopFlowWord(XJBuildingCalculationType(FBuilding), *FWaterLoop));
    // "$" marks autosizing, and the text is empty otherwise.
    input->addText(tag + "AUTOSIZE", GoAutoSize() ? "$" : "");
    input->addText(tag + "LOOP", GetLoopName());
    input->addText(tag + "NAME", NameCode());
    input->addText(tag + "TYPE", GetTagCode());
    // A disabled unit still writes every key, with counts, size and total all 0.
    input->addValue(tag + "NBRE", static_cast<int>(Quantity()));
    input->addValue(tag + "NBREVSD", static_cast<int>(QuantityVSD()));
    const double size = Size();
    input->addValue(tag + "SIZE", size, 6);
    // The size is written twice: with 6 decimals as stored, and converted to watts with 0
    // decimals.
    input->addValue(tag + "SZW", size * WattsPerMillionBtuh, 0);
    input->addValue(tag + "PRIO", static_cast<int>(FPriority));
    input->addValue(tag + "EIR", GetElectricEfficiency());
    input->addValue(tag + "COP", COP());
    input->addValue(tag + "MIN_RAT", GetMinRatio());
    input->addValue(tag + "MAX_RAT", GetMaxRatio());
    input->addValue(tag + "OPE_RAT", GetOpeRatio());
    input->addValue(tag + "LOSS", GetLosses());
    input->addValue(tag + "T_ALIM", Temperature());
    input->addValue(tag + "TOTAL", TotalPower());
}

// ---------------------------------------------------------------------------------------------------------
// TXJBoiler

TXJBoiler::TXJBoiler(TXJCustomBuilding* cBuilding, TXJCustomWaterLoop* cLoop, std::int32_t cRefNo,
                     const std::string& cPreTag, const std::string& cSufTag)
    : TXJPlantEquipment(cBuilding, peBoiler, cLoop, cRefNo, cPreTag, cSufTag)
{}

bool TXJBoiler::IsElectric() const { return FSource->HeatType() == htElectric; }

std::string TXJBoiler::GetTagCode() const
{
    // Each engine names its boilers from other properties: DOE-2.1E from the water or steam type, DOE-2.2
    // from the boiler's kind, EnergyPlus has one boiler object.
    switch (XJBuildingCalculationType(FBuilding)) {
    case ctDOE2:
        if (FSource->HeatType() == htNone) return {};
        // DOE-2.1E examples: an electric hot-water source gives "ELEC-HW-BOILER" and a fuel steam
        // source gives "STM-BOILER". Any type other than btHotWater gets "STM-". A source with no
        // heat type gives no word.
        return std::string(IsElectric() ? "ELEC-" : "") + (FTypeOf == btHotWater ? "HW-" : "STM-") + "BOILER";
    case ctEPlus: return "HotWaterBoiler";
    case ctDOE22: {
        // DOE-2.2 example: a ground-source heat pump always gives "ELEC-HW-BOILER", and a
        // condensing kind gives "HW-CONDENSING".
        const bool elec =
            FKindOf == bkGroundSourceHeatPump || (FKindOf == bkCommon && FSource->HeatType() == htElectric);
        return std::string(elec ? "ELEC-" : "") + "HW-" + (FKindOf == bkCondensation ? "CONDENSING" : "BOILER");
    }
    default: return {};
    }
}

double TXJBoiler::GetElectricEfficiency() const
{
    // The ground-source test comes first, so such a boiler keeps its entered value even with an
    // electric source. A non-ground-source electric boiler gets 1. Others read the "BOILER_EIR"
    // row at their kind's index.
    if (FKindOf == bkGroundSourceHeatPump) return FElectricEfficiency;
    if (IsElectric()) return 1;
    return XJViewF(XJPlantView(), FTag2 + "EIR", FKindOf);
}

double TXJBoiler::GetMinRatio() const
{
    // Sources that must have 100% efficiency read column 1, whatever their heat type. Others read
    // at their heat type's value.
    const int index = FSource->MustHave100pcEfficiency() ? 1 : FSource->HeatType();
    return XJViewF(XJPlantView(), FTag2 + "MIN_RAT", index);
}

double TXJBoiler::GetMaxRatio() const
{
    const int index = FSource->MustHave100pcEfficiency() ? 1 : FSource->HeatType();
    return XJViewF(XJPlantView(), FTag2 + "MAX_RAT", index);
}

std::string TXJBoiler::GetCurvePrefix() const
{
    // Condensing gives code "2" and common modulating gives "3", otherwise the code is empty. The
    // building turns the code, the source and tag0 into the prefix. Without a building the prefix
    // is empty.
    const std::string code = FKindOf == bkCondensation ? "2" : (FKindOf == bkCommon && FModulation) ? "3" : "";
    return FBuilding ? FBuilding->GetSourceEfficiencyCode(FSource.get(), GetTag0(), code) : std::string();
}

std::int32_t TXJBoiler::GetIdTag() const { return Enabled() ? FKindOf : 0; }

bool TXJBoiler::GetIsGeothermal() const { return Enabled() && FKindOf == bkGroundSourceHeatPump; }

void TXJBoiler::AddLogic()
{
    TXJPlantEquipment::AddLogic();
    if (TXJInputFile* input = Input())
        input->addValue(GetTagLogic() + "ht", Enabled() ? static_cast<int>(FSource->HeatType()) : 0);
}

void TXJBoiler::Vlist(TXJvarList& sl)
{
    TXJPlantEquipment::Vlist(sl);
    sl.addFmt("TypeOf", Bracketed(FTypeOf));
    sl.addFmt("KindOf", Bracketed(FKindOf));
    Flag(sl, "Modulation", FModulation);
    Flag(sl, "IsElectric", IsElectric());
    sl.DecLevel(1);
}

void TXJBoiler::Execute()
{
    // The prefix goes on both part-load curves before the base Execute, so the curve write inside
    // it already carries the new names.
    const std::string prefix = GetCurvePrefix();
    FCurves->SetHirFplr(prefix);
    FCurves->SetEirFplr(prefix);
    TXJPlantEquipment::Execute();
}

// ---------------------------------------------------------------------------------------------------------
// TXJBoilerHPloop

TXJBoilerHPloop::TXJBoilerHPloop(TXJCustomBuilding* cBuilding, TXJCustomWaterLoop* cLoop)
    : TXJBoiler(cBuilding, cLoop, 0, LoopTag0(cLoop), std::string())
{}

bool TXJBoilerHPloop::GetEnabled() const
{
    // Enabled only when the loop exists, is enabled and uses a cooling tower.
    return FWaterLoop && FWaterLoop->Enabled() && FWaterLoop->GetUseCoolingTower();
}

std::string TXJBoilerHPloop::GetName() const
{
    // Example: the caption followed by "-X" for loop tag0 "X".
    return std::string(PlantEquipmentNames(FTypeOfEqu)) + "-" + LoopTag0(FWaterLoop);
}

std::string TXJBoilerHPloop::GetTagCode() const
{
    // DOE-2.1E has a boiler type of its own for the heat-pump loop.
    if (XJBuildingCalculationType(FBuilding) == ctDOE2)
        return std::string(IsElectric() ? "ELECTRIC" : "FUEL") + "-BOILER";
    return TXJBoiler::GetTagCode();
}

// Electric gives 0. COP's zero guard then turns it into a COP of 1.
double TXJBoilerHPloop::GetElectricEfficiency() const { return IsElectric() ? 0 : TXJBoiler::GetElectricEfficiency(); }

double TXJBoilerHPloop::GetMinRatio() const { return 0; }

// Returns the stored value and skips the plant-view lookup of TXJBoiler.
double TXJBoilerHPloop::GetMaxRatio() const { return FMaxRatio; }

TXJCustomPlant* TXJBoilerHPloop::GetPlant() const
{
    // The building is taken from the loop, not from FBuilding. Without a loop there is no plant.
    TXJCustomBuilding* b = FWaterLoop ? FWaterLoop->Building() : nullptr;
    return b ? XJBuildingPlant(b) : nullptr;
}

TXJPlantAssignment* TXJBoilerHPloop::GetPlantAssignment() const
{
    TXJCustomBuilding* b = FWaterLoop ? FWaterLoop->Building() : nullptr;
    return b ? XJBuildingPlantAssignment(b) : nullptr;
}

void TXJBoilerHPloop::AddLogic()
{
    TXJBoiler::AddLogic();
    if (TXJInputFile* input = Input())
        input->addValue(GetTagLogic() + "autosize", FBuilding && FBuilding->GetGoAutoSize(dstPLANT));
}

void TXJBoilerHPloop::Vlist(TXJvarList& sl)
{
    TXJBoiler::Vlist(sl);
    // Closes one more level than TXJBoiler::Vlist does.
    sl.DecLevel(1);
}

// ---------------------------------------------------------------------------------------------------------
// TXJChiller

TXJChiller::TXJChiller(TXJCustomBuilding* cBuilding, TXJCustomWaterLoop* cLoop, std::int32_t cRefNo)
    : TXJPlantEquipment(cBuilding, peChiller, cLoop, cRefNo, std::string(), std::to_string(cRefNo))
{
    // Cooling mode makes QuantityVSD take the plant's cooling count. It also keeps
    // GetSimulatedCapacity from zeroing cooling.
    FTypeOfETM = etmCooling;
    // a chiller runs on electricity: its power reads through its source
    FSource->SetTypeOf(hsElectricity);
}

TXJCustomWaterLoop* TXJChiller::GetCondenserLoop() const
{
    const TXJCustomPlant* plant = GetPlant();
    if (!plant) return nullptr;
    // A tower-cooled chiller uses the tower's loop and a geothermal chiller uses the exchange's
    // loop. Any other condensation type, or a missing tower or exchange, gives no condenser loop.
    if (GetHaveTower()) {
        const TXJCoolingTower* tower = plant->GetCoolingTower();
        return tower ? tower->WaterLoop() : nullptr;
    }
    if (GetHaveGeothermy()) {
        const TXJGeothermalExchange* exchange = plant->GetGeoThermalExchange();
        return exchange ? exchange->WaterLoop() : nullptr;
    }
    return nullptr;
}

TXJWaterLoopType TXJChiller::GetHotWaterLoopType() const
{
    // A stored type is kept only when the building has a heating loop of that type. Otherwise, or
    // without a building, the hot loop is used.
    if (FBuilding && FHotWaterLoopType != wltUndefined &&
        FBuilding->GetEtmWaterLoops(etmHeating).LoopOfType(FHotWaterLoopType))
        return FHotWaterLoopType;
    return wltHot;
}

TXJCustomWaterLoop* TXJChiller::GetRecoveryLoop() const
{
    return FBuilding ? XJBuildingWaterLoop(FBuilding, GetHotWaterLoopType()) : nullptr;
}

double TXJChiller::GetHotGasRatio() const
{
    // The "CHILLER_GEO" row is shared: columns 0, 1 and 2 give the min, max and operating ratios
    // below, and column 3 gives this ratio.
    if (GetHaveGeothermy()) return XJViewF(XJPlantView(), FTag2 + "GEO", 3);
    return XJViewF(XJPlantView(), FTag2 + "HOTGAS", FCompressorType);
}

double TXJChiller::GetDbunHotGasRatio() const { return XJViewF(XJPlantView(), FTag2 + "DB_HOTGAS", FCompressorType); }

// Both this and the motor efficiency are indexed by condensation type, while the hot-gas ratios
// are indexed by compressor type.
double TXJChiller::GetPowerRatio() const { return XJViewF(XJPlantView(), FTag2 + "PWR_COND", FCondensationType); }

double TXJChiller::GetCompressorEfficiency() const
{
    return XJViewF(XJPlantView(), FTag2 + "EFF_MOT", FCondensationType);
}

std::string TXJChiller::GetCompressorTypeTag() const
{
    return std::string(ChillerTypeKeyword(XJBuildingCalculationType(FBuilding), FCompressorType));
}

std::string TXJChiller::GetCondensationTypeTag() const
{
    return std::string(ChillerCondenserKeyword(XJBuildingCalculationType(FBuilding), FCondensationType));
}

std::string TXJChiller::GetCondensationTypeTag2() const
{
    return std::string(ChillerInputCondenserKeyword(XJBuildingCalculationType(FBuilding), FCondensationType));
}

// Does not depend on the engine. at() throws when FTypeOf is outside the keyword table.
std::string TXJChiller::GetTagCode() const { return std::string(ChillerTypeKeywords.at(FTypeOf)); }

double TXJChiller::GetMinRatio() const
{
    if (GetHaveGeothermy()) return XJViewF(XJPlantView(), FTag2 + "GEO", 0);
    return XJViewF(XJPlantView(), FTag2 + "MIN_RAT", FCompressorType);
}

double TXJChiller::GetMaxRatio() const
{
    if (GetHaveGeothermy()) return XJViewF(XJPlantView(), FTag2 + "GEO", 1);
    return XJViewF(XJPlantView(), FTag2 + "MAX_RAT", FCompressorType);
}

double TXJChiller::GetOpeRatio() const
{
    if (GetHaveGeothermy()) return XJViewF(XJPlantView(), FTag2 + "GEO", 2);
    return XJViewF(XJPlantView(), FTag2 + "OPE_RAT", FCompressorType);
}

std::string TXJChiller::GetCurvePrefix() const
{
    // DOE-2.2 writes a geothermal chiller water-cooled, so it takes its compressor's water-cooled curves.
    if (GetHaveGeothermy() && XJBuildingCalculationType(FBuilding) != ctDOE22)
        return std::string(CondensationTypeCodes.at(FCondensationType));
    // Example: compressor code + "1" for an air condenser, and + "2" for any other condensation
    // type.
    return std::string(CompressorTypeCodes.at(FCompressorType)) + (FCondensationType == csctAirCondenser ? "1" : "2");
}

std::int32_t TXJChiller::GetIdTag() const { return Enabled() ? FTypeOf : 0; }

bool TXJChiller::GetIsGeothermal() const { return GetHaveGeothermy(); }

void TXJChiller::AddLogic()
{
    TXJPlantEquipment::AddLogic();
    TXJInputFile* input = Input();
    if (!input) return;
    // These fields are shared by the chillers: the last one written sets them.
    input->addValue("recup", GetHaveRecup());
    input->addValue(GetTagLogic() + "dummy", FIsDummy);
    input->addValue(GetTagLogic() + "free", FIsFree);
    // The tower and exchange flags follow this chiller's condensation type.
    if (const TXJCustomPlant* plant = GetPlant()) {
        if (const TXJCoolingTower* tower = plant->GetCoolingTower())
            input->addValue(tower->GetTagLogic(), GetHaveTower());
        if (const TXJGeothermalExchange* exchange = plant->GetGeoThermalExchange())
            input->addValue(exchange->GetTagLogic(), GetHaveGeothermy());
    }
    // TAGLP2 is written only when a condenser loop exists. TAGLP3 is always written, and is empty
    // without a recovery loop.
    if (const TXJCustomWaterLoop* condenser = GetCondenserLoop()) input->addText("TAGLP2", condenser->GetTag());
    const TXJCustomWaterLoop* recovery = GetRecoveryLoop();
    input->addText("TAGLP3", recovery ? recovery->GetTag() : std::string());
}

void TXJChiller::Vlist(TXJvarList& sl)
{
    TXJPlantEquipment::Vlist(sl);
    Num(sl, "MinRatio", GetMinRatio());
    Num(sl, "HotGasRatio", GetHotGasRatio());
    Num(sl, "DbunHotGasRatio", GetDbunHotGasRatio());
    Num(sl, "DbunInTemp", FDbunInTemp);
    Num(sl, "DbunOutTemp", FDbunOutTemp);
    Num(sl, "DbunWaterFlow", FDbunWaterFlow);
    Num(sl, "DbunRecoveryRatio", FDbunRecoveryRatio);
    Num(sl, "PowerRatio", GetPowerRatio());
    Num(sl, "CompressorEfficiency", GetCompressorEfficiency());
    Flag(sl, "HaveGeothermy", GetHaveGeothermy());
    Flag(sl, "HaveTower", GetHaveTower());
    Flag(sl, "HaveRecup", GetHaveRecup());
    sl.addFmt("TypeOf", GetTagCode());
    sl.addFmt("CompressorType", Bracketed(FCompressorType));
    sl.addFmt("CondensationType", Bracketed(FCondensationType));
    sl.addFmt("CompressorTypeTag", GetCompressorTypeTag());
    sl.addFmt("CondensationTypeTag", GetCondensationTypeTag());
    sl.addFmt("CondensationTypeTag2", GetCondensationTypeTag2());
    sl.addFmt("HotWaterLoopType", std::string(WaterLoopTypeShortCodes.at(GetHotWaterLoopType())));
    Num(sl, "RecupTmax", FRecupTmax);
    sl.DecLevel(1);
}

void TXJChiller::Execute()
{
    // The base writes the curves with the names stored so far. The names are set further down and
    // the curves are written again.
    TXJPlantEquipment::Execute();
    TXJInputFile* input = Input();
    if (!input) return;
    const std::string tag = GetTag();
    const TXJCalculationType engine = XJBuildingCalculationType(FBuilding);
    input->addText(tag + "TYPE_COMP", GetCompressorTypeTag());
    input->addText(tag + "TYPE_COND", GetCondensationTypeTag2());
    input->addValue(tag + "HOTGAS", GetHotGasRatio());
    input->addValue(tag + "PWR_COND", GetPowerRatio());
    input->addValue(tag + "EFF_MOT", GetCompressorEfficiency());
    input->addValue(tag + "DB_COND_GPM_TON", FDbunWaterFlow);
    input->addValue(tag + "T_ENTREE_COND", FDbunInTemp);
    input->addValue(tag + "T_SORTIE_COND", FDbunOutTemp);
    input->addValue(tag + "RATIO_RECUP_COND", FDbunRecoveryRatio);
    input->addValue(tag + "DB_HOTGAS", GetDbunHotGasRatio());
    input->addValue(tag + "T_REC", FRecupTmax);
    // The condenser and recovery loops also get their flow-control words, under their own tags.
    if (const TXJCustomWaterLoop* condenser = GetCondenserLoop()) {
        input->addText(tag + "LOOP2", condenser->Name());
        input->addText(condenser->GetTag() + "GPM_CTRL", LoopFlowWord(engine, *condenser));
    }
    const TXJCustomWaterLoop* recovery = GetRecoveryLoop();
    input->addText(tag + "LOOP3", recovery ? recovery->Name() : std::string());
    if (recovery) input->addText(recovery->GetTag() + "GPM_CTRL", LoopFlowWord(engine, *recovery));
    const std::string prefix = GetCurvePrefix();
    FCurves->SetEirFplr(prefix);
    FCurves->SetCapFt(prefix);
    FCurves->SetEirFt(prefix);
    // Only a double-bundle chiller gets the "DB" rise curves. The other chillers keep what is
    // stored in those slots.
    if (GetHaveRecup()) {
        FCurves->SetCapFtrise("DB");
        FCurves->SetEirFtrise("DB");
    }
    FCurves->Execute();
}

// Also used as the pre-tag of the heat-pump-loop boiler.
std::string LoopTag0(const TXJCustomWaterLoop* Loop) { return Loop ? Loop->GetTag0() : std::string(); }
