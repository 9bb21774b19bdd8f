/*
 * Writes the internal loads of building spaces into the engine's shared input file and dumps them
 * into var lists. Each load writes its density, power and fuel keyword under keys ending in its
 * tag, then has its owned heat gain write sensible, latent, fraction and total, and adds its
 * schedule type to its space. Cooking, lighting and exterior lighting recompute values from the
 * other space or building through the project; Get* calls copy the density into the original
 * density first, while Peek* calls change nothing and serve Vlist. Exterior lighting and exit
 * signs hang off the plant assignment and the building instead of a space.
 */
#include "TXJProcessEquipment.h"

#include <algorithm>

#include "Plat.Exceptions.h"
#include "Plat.Text.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJCustomCalculation.h"
#include "TXJInputFile.h"
#include "TXJProject.h"
#include "TXJSimulationGlobals.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Basics.PlantAssignment.h"
#include "XJ.EE.Sim.Constants.h"
#include "XJ.EE.Sim.Keywords.h"
#include "XJ.EE.Sim.Links.h"
#include "XJ.EE.Sim.Utils.h"
#include "XJ.EE.Sim.ValueListing.h"
#include "XJ.typesunit.h"

namespace {

// Walks space, building, project; a null at any step gives null, so callers need test only the
// result.
const TXJProject* ProjectOf(const TXJCustomBuildingSpace* space)
{
    const TXJCustomBuilding* building = space ? space->Building() : nullptr;
    return building ? building->Project() : nullptr;
}

}   // namespace

// ---------------------------------------------------------------------------------------------------------
// TXJHeatGain

TXJHeatGain::TXJHeatGain(TXJProcessEquipment* cProcess) : TXJObject("CH"), FProcess(cProcess) {}

void TXJHeatGain::Vlist(TXJvarList& sl)
{
    TXJObject::Vlist(sl, ClassName());
    // The owning load's tag, or empty when the gain has no load.
    sl.addFmt("Process", FProcess ? FProcess->GetTag() : std::string());
    WriteNumber(sl, "Latent", Flatent);
    WriteNumber(sl, "Sensible", Fsensible);
    WriteNumber(sl, "SensibleHeatFraction", SensibleHeatFraction());
    WriteNumber(sl, "Total", Total());
    sl.SetGoSort(false);
}

void TXJHeatGain::Execute()
{
    // One input file shared by every load, so the tags alone keep keys apart.
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    const std::string process = FProcess ? FProcess->GetTag() : std::string();
    // A gain the library lacks reads -1: the engine gets no gain rather than a negative one.
    const double sensible = std::max(0.0, Fsensible);
    const double latent = std::max(0.0, Flatent);
    const double total = sensible + latent;
    input.addValue(GetTag() + "SENS" + process, sensible);
    input.addValue(GetTag() + "LAT" + process, latent);
    // Example: sensible 3 and latent 1 give total 4 and fraction 0.75; both at or below zero give
    // total 0 and fraction 0 instead of a division by zero. Because of the clamping, this fraction
    // can differ from the SensibleHeatFraction written by Vlist, which uses the raw values.
    input.addValue(GetTag() + "SHF" + process, total > 0 ? sensible / total : 0.0);
    input.addValue(GetTag() + "TOT" + process, total);
}

// ---------------------------------------------------------------------------------------------------------
// TXJProcessEquipment

TXJProcessEquipment::TXJProcessEquipment(TXJCustomBuildingSpace* cBuildingSpace, TXJProcessID cProcessID)
    : TXJObject(std::string(ProcessIDCodes[cProcessID])), FProcessID(cProcessID),
      FHeatGain(XJCreate<TXJHeatGain>(this)), FBuildingSpace(cBuildingSpace)
{
    // The schedule type whose code is the load's code; occupancy's when none is.
    const std::string code(ProcessIDCodes[cProcessID]);
    // SameText ignores case and the first match wins; the cast needs ScheduleTypeCodes to be in
    // TXJScheduleType order.
    for (std::size_t t = 0; t < ScheduleTypeCodes.size(); ++t)
        if (plat::SameText(ScheduleTypeCodes[t], code)) {
            FSchType = static_cast<TXJScheduleType>(t);
            break;
        }
}

TXJProcessEquipment::~TXJProcessEquipment() = default;

TXJHeatingType TXJProcessEquipment::HeatingType() const { return HeatingSourceToHeatingType(GetEnergySource()); }

std::string TXJProcessEquipment::GetTag() const { return "_" + GetTag0(); }

// kW from the stored BTU/h; the cooking override answers BTU/h instead.
double TXJProcessEquipment::GetNominalPower() const { return GetPowerBTUH() / BtuhPerKwExact; }

TXJHeatingSource TXJProcessEquipment::GetEnergySource() const { return FEnergySource; }

TXJHeatingSource TXJProcessEquipment::PeekEnergySource() const { return FEnergySource; }

std::string TXJProcessEquipment::FuelKeyword(TXJHeatingSource Source) const
{
    const TXJInputFile* library = SimulationGlobals().TemplateLibrary.Get();
    const TXJCustomCalculation* calculation = library ? library->Calculation() : nullptr;
    // The building's engine is asked through the model's links, as everything the building asks of its calculation.
    const TXJCustomBuilding* building = FBuildingSpace ? FBuildingSpace->Building() : nullptr;
    // The template library's calculation takes precedence over the building's; with neither, the
    // keyword is empty.
    if (calculation) return std::string(::FuelKeyword(calculation->TypeOf(), Source));
    if (building && building->Calculation())
        return std::string(::FuelKeyword(XJBuildingCalculationType(building), Source));
    return std::string();
}

double TXJProcessEquipment::GetPowerBTUH() const { return FPowerBTUH; }

// A zero or negative power disables the load even when it has a source.
bool TXJProcessEquipment::GetEnabled() const { return GetEnergySource() != hsNone && GetPowerBTUH() > 0; }

void TXJProcessEquipment::Vlist(TXJvarList& sl)
{
    // Read through the peeks: a dump keeps nothing.
    const TXJHeatingSource source = PeekEnergySource();
    // Titled by the process name, not the class name, so lighting and outlets dumps can be told
    // apart.
    TXJObject::Vlist(sl, std::string(ProcessIDNames(FProcessID)));
    WriteNumber(sl, "OriginalDensity", FOriginalDensity);
    sl.addFmt("BuildingSpace", FBuildingSpace ? FBuildingSpace->Name() : std::string("nil"));
    sl.addFmt("SchType", std::string(ScheduleTypeCodes[FSchType]));
    // Through the virtual peek, so a cooking dump shows the dominant source without storing it.
    sl.addFmt("EnergySource", FuelKeyword(source));
    WriteNumber(sl, "Density", FDensity);
    sl.addFmt("ProcessID", std::string(ProcessIDCodes[FProcessID]));
    WriteNumber(sl, "NominalPower", GetNominalPower());
    sl.addFmt("HeatingType", std::string(HeatingTypeFuelNames[HeatingSourceToHeatingType(source)]));
    WriteNumber(sl, "PowerBTUH", GetPowerBTUH());
    sl.SetGoSort(false);
    FHeatGain->Vlist(sl);
    // Lowers the level once after the heat gain's entries; callers such as
    // TXJElectricalLoad::Vlist lower it again after this returns.
    sl.DecLevel(1);
}

void TXJProcessEquipment::Execute()
{
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    input.addValue("DENS" + GetTag(), FDensity);
    input.addValue("PUIS" + GetTag(), GetPowerBTUH());
    // TXJLightingSpec::Execute runs this first and then writes the same TYPE key with its fixture
    // keyword.
    input.addText("TYPE" + GetTag(), FuelKeyword(GetEnergySource()));
    FHeatGain->Execute();
    // Without a space the values are still written but no schedule is added.
    if (FBuildingSpace) FBuildingSpace->AddSchedule(FSchType);
}

// ---------------------------------------------------------------------------------------------------------
// Cooking

TXJRangeHoods::TXJRangeHoods(TXJCookingSpec* cSpec) : TXJObject("RH"), FSpec(cSpec) {}

double TXJRangeHoods::GetComputedFlow() const
{
    const TXJCustomBuildingSpace* space = FSpec ? FSpec->BuildingSpace() : nullptr;
    const TXJCustomBuildingSpace* other = space ? space->OtherBuildingSpace() : nullptr;
    const TXJProject* project = ProjectOf(space);
    // No other space or no project gives 0.
    if (!other || !project) return 0;
    // From the other space's flow as entered, before its fudge factor.
    const TXJRangeHoods& o = other->CookingSpec().RangeHoods();
    // Reads the other hoods' fields directly, so their fudge factor is left out, then converts
    // from their type to this one's.
    return project->GetComputedRangeHoodFlow(o.FFlow, o.FTypeOf, FTypeOf);
}

void TXJRangeHoods::Vlist(TXJvarList& sl)
{
    TXJObject::Vlist(sl, ClassName());
    sl.SetGoSort(false);
}

TXJCookingSpec::TXJCookingSpec(TXJCustomBuildingSpace* cBuildingSpace)
    : TXJProcessEquipment(cBuildingSpace, pidCooking), FRangeHoods(XJCreate<TXJRangeHoods>(this))
{
    // Only a starting value: GetEnergySource replaces it with the dominant source unless it is
    // hsProcess.
    FEnergySource = hsNaturalGas;
}

TXJCookingSpec::~TXJCookingSpec() = default;

double TXJCookingSpec::GetComputedElectricalPower()
{
    // The copy happens on every call, before the power is computed.
    FOriginalDensity = FDensity;
    return PeekComputedElectricalPower();
}

double TXJCookingSpec::PeekComputedElectricalPower() const
{
    const TXJCustomBuildingSpace* other = FBuildingSpace ? FBuildingSpace->OtherBuildingSpace() : nullptr;
    const TXJCustomBuilding* building = FBuildingSpace ? FBuildingSpace->Building() : nullptr;
    TXJProject* project = building ? building->Project() : nullptr;
    // Without another space or project, the space's own electric power in kW.
    if (!other || !project) return Frepartition[0];
    const auto& computed = BuildingLinks().ProjectComputedElectricalCookingPower;
    // Checked only after the null tests, so a missing other space never raises.
    if (!computed) plat::RaiseAbstractError("TXJBuildingLinks", "ProjectComputedElectricalCookingPower");
    // The other building's power, converted to this space's plates and ranges.
    const TXJCookingSpec& o = other->CookingSpec();
    // The other space's electric kW and equipment flags, with this space's plate and range shares
    // and flags.
    return computed(project, o.Frepartition[0], FPlatesRepartition, FRangesRepartition, o.FElectricInductionPlate,
                    o.FElectricForcedConvectionRange, FElectricInductionPlate, FElectricForcedConvectionRange);
}

double TXJCookingSpec::GetPower(int Index) const
{
    // Electricity is kW converted to BTU/h; the fuels are stored in BTU/h. Indexes other than 0 go
    // through at(), so anything outside 1 and 2 throws std::out_of_range.
    return Index == 0 ? Frepartition[0] * BtuhPerKwCooking : GetRepartition(Index);
}

double TXJCookingSpec::GetPowerW(int Index)
{
    if (Index == 0) FOriginalDensity = FDensity;
    return PeekPowerW(Index);
}

double TXJCookingSpec::PeekPowerW(int Index) const
{
    // Electricity is the computed power, not the entered one, times 1000; fuels go BTU/h to kW to
    // W. Example: a fuel of 2·BtuhPerKwCooking gives 2000 W.
    return Index == 0 ? PeekComputedElectricalPower() * 1000 : GetRepartition(Index) / BtuhPerKwCooking * 1000;
}

double TXJCookingSpec::GetPowerWef(TXJHeatingType HeatingType)
{
    // Only the electric path reaches the computed electrical power, so only it copies the density.
    if (HeatingType == htElectric) FOriginalDensity = FDensity;
    return PeekPowerWef(HeatingType);
}

double TXJCookingSpec::PeekPowerWef(TXJHeatingType HeatingType) const
{
    switch (HeatingType) {
    case htElectric: return PeekPowerW(0);
    // Gas and propane together.
    case htFuel: return PeekPowerW(1) + PeekPowerW(2);
    default: return 0;
    }
}

TXJHeatingSource TXJCookingSpec::GetHeatingSource(int Index)
{
    // Every index other than 0 and 1 answers propane.
    return Index == 0 ? hsElectricity : Index == 1 ? hsNaturalGas : hsPropane;
}

TXJHeatingType TXJCookingSpec::GetHeatingTypeSource(int Index) { return Index == 0 ? htElectric : htFuel; }

int TXJCookingSpec::GetCookingSource() const
{
    const TXJHeatingSource source = GetEnergySource();
    // Propane, hsProcess and hsNone all give 2.
    return source == hsElectricity ? 0 : source == hsNaturalGas ? 1 : 2;
}

double TXJCookingSpec::GetNominalPower() const
{
    // In BTU/h, unlike the other loads.
    return GetPower(0) + GetPower(1) + GetPower(2);
}

TXJHeatingSource TXJCookingSpec::GetEnergySource() const
{
    // FEnergySource is mutable so this const getter can keep the result; a kept hsProcess then
    // survives every later call.
    FEnergySource = PeekEnergySource();
    return FEnergySource;
}

TXJHeatingSource TXJCookingSpec::PeekEnergySource() const
{
    if (FEnergySource == hsProcess) return FEnergySource;
    // The dominant source; natural gas wins every tie it takes part in, electricity one with propane.
    const double p0 = GetPower(0), p1 = GetPower(1), p2 = GetPower(2);
    // All three in BTU/h. Example: p0 10, p1 10, p2 5 gives gas; p0 5, p1 1, p2 5 gives
    // electricity; all zero gives gas.
    if (p1 >= p0 && p1 >= p2) return hsNaturalGas;
    if (p2 > p0) return hsPropane;
    return hsElectricity;
}

void TXJCookingSpec::Vlist(TXJvarList& sl)
{
    // The base dump already calls the cooking overrides, so its NominalPower is the BTU/h sum and
    // its EnergySource the peeked dominant source.
    TXJProcessEquipment::Vlist(sl);
    const TXJHeatingSource source = PeekEnergySource();
    sl.SetGoSort(true);
    WriteNumber(sl, "FudgeFactor", FFudgeFactor);
    sl.addFmt("CookingSource", source == hsElectricity ? 0 : source == hsNaturalGas ? 1 : 2);
    sl.addFmt("ElectricForcedConvectionRange", std::string(YesNoTexts(FElectricForcedConvectionRange ? 1 : 0)));
    sl.addFmt("ElectricInductionPlate", std::string(YesNoTexts(FElectricInductionPlate ? 1 : 0)));
    WriteNumber(sl, "ComputedElectricalPower", PeekComputedElectricalPower());
    WriteNumber(sl, "PlatesRepartition", FPlatesRepartition);
    WriteNumber(sl, "RangesRepartition", FRangesRepartition);
    // Indexes 0 to 2 are electricity, natural gas and propane.
    for (int i = 0; i <= 2; ++i) {
        const std::string n = "." + std::to_string(i);
        WriteNumber(sl, "Repartition" + n, GetRepartition(i));
        WriteNumber(sl, "Power" + n, GetPower(i));
        WriteNumber(sl, "PowerW" + n, PeekPowerW(i));
        sl.addFmt("HeatingSource" + n, std::string(HeatingSourceCodes[GetHeatingSource(i)]));
        sl.addFmt("HeatingTypeSource" + n, std::string(HeatingTypeFuelNames[GetHeatingTypeSource(i)]));
    }
    for (int i = 1; i <= 2; ++i)
        WriteNumber(sl, "PowerWef." + std::to_string(i), PeekPowerWef(static_cast<TXJHeatingType>(i)));
    sl.SetGoSort(false);
    FRangeHoods->Vlist(sl);
    // Closes the level left open by the range hoods' dump.
    sl.DecLevel(1);
}

// ---------------------------------------------------------------------------------------------------------
// Lighting, outlets, exhaust

TXJLightingSpec::TXJLightingSpec(TXJCustomBuildingSpace* cBuildingSpace)
    : TXJProcessEquipment(cBuildingSpace, pidLighting)
{}

double TXJLightingSpec::GetComputedDensity()
{
    FOriginalDensity = FDensity;
    return PeekComputedDensity();
}

// The entered density when repartition is off or there is no project; otherwise the project's
// value from the density, regulation type and controlled percentage.
double TXJLightingSpec::PeekComputedDensity() const
{
    const TXJProject* project = ProjectOf(FBuildingSpace);
    if (!FGoRepartition || !project) return FDensity;
    return project->GetComputedLightingDensity(FDensity, 0, FRegulationType, FPctControled);
}

// Delegates the reset of this space's replacement table to the project's static routine.
void TXJLightingSpec::ResetRepartition(bool Flag) { TXJProject::ResetRemplacement(Repartition, Flag); }

void TXJLightingSpec::Execute()
{
    TXJProcessEquipment::Execute();
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    // A negative fraction is written as 0.
    input.addValue("FRAC" + GetTag(), std::max(0.0, FPowerFraction));
    // The fixture's keyword takes the place of the fuel's.
    input.addText("TYPE" + GetTag(), std::string(InteriorLightingKeywords[FTypeOf]));
}

// Both loads share the space; outlets is a plain load whose tag comes from pidOutlets.
TXJElectricalLoad::TXJElectricalLoad(TXJCustomBuildingSpace* cBuildingSpace)
    : FLightingSpec(XJCreate<TXJLightingSpec>(cBuildingSpace)),
      FOutletsSpec(XJCreate<TXJProcessEquipment>(cBuildingSpace, pidOutlets))
{}

TXJElectricalLoad::~TXJElectricalLoad() = default;

// One node for both loads, with the level lowered after each load's dump.
void TXJElectricalLoad::Vlist(TXJvarList& sl)
{
    sl.AddNodeAndTitle(ClassName());
    FLightingSpec->Vlist(sl);
    sl.DecLevel(1);
    FOutletsSpec->Vlist(sl);
    sl.DecLevel(1);
}

void TXJElectricalLoad::Execute()
{
    // Lighting first, then outlets; each adds its own schedule type to the space.
    FLightingSpec->Execute();
    FOutletsSpec->Execute();
}

TXJExhaustSpec::TXJExhaustSpec(TXJCustomBuildingSpace* cBuildingSpace) : FBuildingSpace(cBuildingSpace) {}

void TXJExhaustSpec::Vlist(TXJvarList& sl)
{
    TXJObject::Vlist(sl, ClassName());
    WriteNumber(sl, "Flow", FFlow);
    sl.addFmt("Schedule", FSchedule);
    sl.SetGoSort(false);
}

// ---------------------------------------------------------------------------------------------------------
// Exterior lighting, exit signs

TXJExteriorLighting::TXJExteriorLighting(TXJPlantAssignment* cPlantAssign) : TXJObject("EX"), FPlantAssign(cPlantAssign)
{}

double TXJExteriorLighting::GetComputedPower() const
{
    const TXJCustomBuilding* building = FPlantAssign ? FPlantAssign->Building() : nullptr;
    const TXJCustomBuilding* other = building ? building->OtherBuilding() : nullptr;
    const TXJProject* project = building ? building->Project() : nullptr;
    // No other building or no project gives 0.
    if (!other || !project) return 0;
    const TXJExteriorLighting& o = other->PlantAssign().ExteriorLighting();
    // The other building's nominal power and type, with this one's replacement percentage and
    // type.
    return project->GetComputedExteriorLightingPower(o.FNominalPower, FReplacementPourcentage, o.FTypeOf, FTypeOf);
}

std::string TXJExteriorLighting::OperationSchedule() const
{
    // "02" under centralized control, else "01", with the untagged code.
    return SystemScheduleName(FCentralizedControl ? "02" : "01", GetTag0());
}

bool TXJExteriorLighting::GetEnabled() const { return FNominalPower > 0; }

void TXJExteriorLighting::Vlist(TXJvarList& sl)
{
    TXJObject::Vlist(sl, ClassName());
    sl.addFmt("OperationSchedule", OperationSchedule());
    WriteNumber(sl, "NominalPower", FNominalPower);
    sl.addFmt("CentralizedControl", std::string(YesNoTexts(FCentralizedControl ? 1 : 0)));
    sl.addFmt("TypeOf", "[" + std::to_string(static_cast<int>(FTypeOf)) + "]");
    WriteNumber(sl, "RegulationPourcentage", FRegulationPourcentage);
    WriteNumber(sl, "ReplacementPourcentage", FReplacementPourcentage);
    WriteNumber(sl, "ComputedPower", GetComputedPower());
    sl.SetGoSort(false);
}

void TXJExteriorLighting::Execute()
{
    TXJCustomInputFile& input = TXJCustomBuilding::InputFile();
    input.addText(GetTag() + "TAG", GetTag0() + "-1");
    input.addValue(GetTag() + "KW", FNominalPower);
    input.addValue(GetTag() + "W", FNominalPower * 1000);
    // The uncontrolled fraction: a regulation of 30 writes (100 - 30) / 100 = 0.7.
    input.addValue(GetTag() + "CC", (100 - FRegulationPourcentage) / 100, 2);
    const std::string tag = GetTag();
    // The tag without its last character names the system; for a tag "ABC", "AB".
    input.AddSchedulePP(SystemTag(tag.substr(0, tag.size() - 1)), OperationSchedule());
}

TXJExitSignsSpec::TXJExitSignsSpec(TXJCustomBuilding* cBuilding) : FBuilding(cBuilding) {}

double TXJExitSignsSpec::GetConsumption() const
{
    // A stored non-zero consumption, even a negative one, replaces the computation.
    if (FConsumption != 0) return FConsumption;
    if (FTypeOf == esUndefined) return 0;
    // The project's power of one sign of the type; no project answers 0.
    const auto& power = BuildingLinks().ProjectExitSignsPower;
    TXJProject* project = FBuilding ? FBuilding->Project() : nullptr;
    // The project is tested before the link, so a building without a project answers 0 without
    // raising.
    if (!project) return 0;
    if (!power) plat::RaiseAbstractError("TXJBuildingLinks", "ProjectExitSignsPower");
    // The sign-hours as an integer, wide enough for any count.
    const std::int64_t hours = static_cast<std::int64_t>(FNbOfItems) * 8760;
    return power(project, FTypeOf) * (static_cast<double>(hours) / 1000);
}

bool TXJExitSignsSpec::GetEnabled() const { return GetConsumption() > 0; }

void TXJExitSignsSpec::Vlist(TXJvarList& sl)
{
    TXJObject::Vlist(sl, ClassName());
    sl.addFmt("Consumption", GetConsumption(), 4, 15);
    sl.addFmt("NbOfItems", static_cast<int>(FNbOfItems));
    sl.addFmt("TypeOf", "[" + std::to_string(static_cast<int>(FTypeOf)) + "]");
    sl.SetGoSort(false);
    // Unlike the other dumps in this file, this one lowers its own level.
    sl.DecLevel(1);
}
