#include "TXJProcessEquipment.h"

#include "Plat.Exceptions.h"
#include "Plat.Text.h"
#include "TXJBuildingLinks.h"
#include "TXJCustomBuilding.h"
#include "TXJCustomBuildingSpace.h"
#include "TXJProject.h"
#include "TXJvarList.h"
#include "XJ.EE.Sim.Abstract.h"

// ---------------------------------------------------------------------------------------------------------
// TXJHeatGain

TXJHeatGain::TXJHeatGain(TXJProcessEquipment* cProcess) : TXJObject("CH"), FProcess(cProcess) {}

void TXJHeatGain::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJHeatGain, Vlist); }

void TXJHeatGain::Execute() { XJ_ABSTRACT(TXJHeatGain, Execute); }

// ---------------------------------------------------------------------------------------------------------
// TXJProcessEquipment

TXJProcessEquipment::TXJProcessEquipment(TXJCustomBuildingSpace* cBuildingSpace, TXJProcessID cProcessID)
    : TXJObject(std::string(ProcessIDCodes[cProcessID])), FProcessID(cProcessID),
      FHeatGain(XJCreate<TXJHeatGain>(this)), FBuildingSpace(cBuildingSpace)
{
    // The schedule type whose code is the load's code; occupancy's when none is.
    const std::string code(ProcessIDCodes[cProcessID]);
    for (std::size_t t = 0; t < ScheduleTypeCodes.size(); ++t)
        if (plat::SameText(ScheduleTypeCodes[t], code)) {
            FSchType = static_cast<TXJScheduleType>(t);
            break;
        }
}

TXJProcessEquipment::~TXJProcessEquipment() = default;

TXJHeatingType TXJProcessEquipment::HeatingType() const { return HeatingSourceToHeatingType(GetEnergySource()); }

std::string TXJProcessEquipment::GetTag() const { return "_" + GetTag0(); }

double TXJProcessEquipment::GetNominalPower() const { return GetPowerBTUH() / 3412.14163312794; }

TXJHeatingSource TXJProcessEquipment::GetEnergySource() const { return FEnergySource; }

double TXJProcessEquipment::GetPowerBTUH() const { return FPowerBTUH; }

bool TXJProcessEquipment::GetEnabled() const { return GetEnergySource() != hsNone && GetPowerBTUH() > 0; }

void TXJProcessEquipment::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJProcessEquipment, Vlist); }

void TXJProcessEquipment::Execute() { XJ_ABSTRACT(TXJProcessEquipment, Execute); }

// ---------------------------------------------------------------------------------------------------------
// Cooking

TXJRangeHoods::TXJRangeHoods(TXJCookingSpec* cSpec) : TXJObject("RH"), FSpec(cSpec) {}

double TXJRangeHoods::GetComputedFlow() const { XJ_ABSTRACT(TXJRangeHoods, GetComputedFlow); }

TXJCookingSpec::TXJCookingSpec(TXJCustomBuildingSpace* cBuildingSpace)
    : TXJProcessEquipment(cBuildingSpace, pidCooking), FRangeHoods(XJCreate<TXJRangeHoods>(this))
{
    FEnergySource = hsNaturalGas;
}

TXJCookingSpec::~TXJCookingSpec() = default;

double TXJCookingSpec::GetComputedElectricalPower()
{
    FOriginalDensity = FDensity;
    const TXJCustomBuildingSpace* other = FBuildingSpace ? FBuildingSpace->OtherBuildingSpace() : nullptr;
    const TXJCustomBuilding* building = FBuildingSpace ? FBuildingSpace->Building() : nullptr;
    TXJProject* project = building ? building->Project() : nullptr;
    if (!other || !project) return Frepartition[0];
    const auto& computed = BuildingLinks().ProjectComputedElectricalCookingPower;
    if (!computed) plat::RaiseAbstractError("TXJBuildingLinks", "ProjectComputedElectricalCookingPower");
    // The other building's power, converted to this space's plates and ranges.
    const TXJCookingSpec& o = other->CookingSpec();
    return computed(project, o.Frepartition[0], FPlatesRepartition, FRangesRepartition, o.FElectricInductionPlate,
                    o.FElectricForcedConvectionRange, FElectricInductionPlate, FElectricForcedConvectionRange);
}

double TXJCookingSpec::GetPower(int Index) const
{
    return Index == 0 ? Frepartition[0] * 3412.969 : GetRepartition(Index);
}

double TXJCookingSpec::GetNominalPower() const
{
    // In BTU/h, unlike the other loads.
    return GetPower(0) + GetPower(1) + GetPower(2);
}

TXJHeatingSource TXJCookingSpec::GetEnergySource() const
{
    if (FEnergySource == hsProcess) return FEnergySource;
    // The dominant source; natural gas wins every tie it takes part in, electricity one with propane.
    const double p0 = GetPower(0), p1 = GetPower(1), p2 = GetPower(2);
    if (p1 >= p0 && p1 >= p2)
        FEnergySource = hsNaturalGas;
    else if (p2 > p0)
        FEnergySource = hsPropane;
    else
        FEnergySource = hsElectricity;
    return FEnergySource;
}

void TXJCookingSpec::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJCookingSpec, Vlist); }

// ---------------------------------------------------------------------------------------------------------
// Lighting, outlets, exhaust

TXJLightingSpec::TXJLightingSpec(TXJCustomBuildingSpace* cBuildingSpace)
    : TXJProcessEquipment(cBuildingSpace, pidLighting)
{}

double TXJLightingSpec::GetComputedDensity() { XJ_ABSTRACT(TXJLightingSpec, GetComputedDensity); }

void TXJLightingSpec::ResetRepartition(int Index)
{
    // The flag comes as an integer: non-zero also clears the type repartition.
    TXJProject::ResetRemplacement(Repartition, Index != 0);
}

void TXJLightingSpec::Execute() { XJ_ABSTRACT(TXJLightingSpec, Execute); }

TXJElectricalLoad::TXJElectricalLoad(TXJCustomBuildingSpace* cBuildingSpace)
    : FLightingSpec(XJCreate<TXJLightingSpec>(cBuildingSpace)),
      FOutletsSpec(XJCreate<TXJProcessEquipment>(cBuildingSpace, pidOutlets))
{}

TXJElectricalLoad::~TXJElectricalLoad() = default;

TXJExhaustSpec::TXJExhaustSpec(TXJCustomBuildingSpace* cBuildingSpace) : FBuildingSpace(cBuildingSpace) {}

// ---------------------------------------------------------------------------------------------------------
// Exterior lighting, exit signs

TXJExteriorLighting::TXJExteriorLighting(TXJPlantAssignment* cPlantAssign) : TXJObject("EX"), FPlantAssign(cPlantAssign)
{}

double TXJExteriorLighting::GetComputedPower() const { XJ_ABSTRACT(TXJExteriorLighting, GetComputedPower); }

bool TXJExteriorLighting::GetEnabled() const { XJ_ABSTRACT(TXJExteriorLighting, GetEnabled); }

void TXJExteriorLighting::Vlist(TXJvarList& /*sl*/) { XJ_ABSTRACT(TXJExteriorLighting, Vlist); }

void TXJExteriorLighting::Execute() { XJ_ABSTRACT(TXJExteriorLighting, Execute); }

TXJExitSignsSpec::TXJExitSignsSpec(TXJCustomBuilding* cBuilding) : FBuilding(cBuilding) {}

double TXJExitSignsSpec::GetConsumption() const
{
    if (FConsumption != 0) return FConsumption;
    if (FTypeOf == esUndefined) return 0;
    // The project's power of one sign of the type; no project answers 0.
    const auto& power = BuildingLinks().ProjectExitSignsPower;
    TXJProject* project = FBuilding ? FBuilding->Project() : nullptr;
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
    sl.DecLevel(1);
}
