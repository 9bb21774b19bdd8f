#include "TXJProcessEquipment.h"

#include "Plat.Text.h"
#include "XJ.EE.Sim.Abstract.h"

// ---------------------------------------------------------------------------------------------------------
// TXJHeatGain

TXJHeatGain::TXJHeatGain(TXJProcessEquipment* cProcess) : TXJObject("CH"), FProcess(cProcess) {}

void TXJHeatGain::Vlist(TXJvarList& /*sl*/)
{
    XJ_ABSTRACT(TXJHeatGain, Vlist);
}

void TXJHeatGain::Execute()
{
    XJ_ABSTRACT(TXJHeatGain, Execute);
}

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

TXJHeatingType TXJProcessEquipment::HeatingType() const
{
    return HeatingSourceToHeatingType(GetEnergySource());
}

std::string TXJProcessEquipment::GetTag() const
{
    return "_" + GetTag0();
}

double TXJProcessEquipment::GetNominalPower() const
{
    XJ_ABSTRACT(TXJProcessEquipment, GetNominalPower);
}

TXJHeatingSource TXJProcessEquipment::GetEnergySource() const
{
    return FEnergySource;
}

double TXJProcessEquipment::GetPowerBTUH() const
{
    return FPowerBTUH;
}

bool TXJProcessEquipment::GetEnabled() const
{
    XJ_ABSTRACT(TXJProcessEquipment, GetEnabled);
}

void TXJProcessEquipment::Vlist(TXJvarList& /*sl*/)
{
    XJ_ABSTRACT(TXJProcessEquipment, Vlist);
}

void TXJProcessEquipment::Execute()
{
    XJ_ABSTRACT(TXJProcessEquipment, Execute);
}

// ---------------------------------------------------------------------------------------------------------
// Cooking

TXJRangeHoods::TXJRangeHoods(TXJCookingSpec* cSpec) : TXJObject("RH"), FSpec(cSpec) {}

double TXJRangeHoods::GetComputedFlow() const
{
    XJ_ABSTRACT(TXJRangeHoods, GetComputedFlow);
}

TXJCookingSpec::TXJCookingSpec(TXJCustomBuildingSpace* cBuildingSpace)
    : TXJProcessEquipment(cBuildingSpace, pidCooking), FRangeHoods(XJCreate<TXJRangeHoods>(this))
{
    FEnergySource = hsNaturalGas;
}

TXJCookingSpec::~TXJCookingSpec() = default;

double TXJCookingSpec::GetComputedElectricalPower()
{
    XJ_ABSTRACT(TXJCookingSpec, GetComputedElectricalPower);
}

double TXJCookingSpec::GetNominalPower() const
{
    XJ_ABSTRACT(TXJCookingSpec, GetNominalPower);
}

TXJHeatingSource TXJCookingSpec::GetEnergySource() const
{
    XJ_ABSTRACT(TXJCookingSpec, GetEnergySource);
}

void TXJCookingSpec::Vlist(TXJvarList& /*sl*/)
{
    XJ_ABSTRACT(TXJCookingSpec, Vlist);
}

// ---------------------------------------------------------------------------------------------------------
// Lighting, outlets, exhaust

TXJLightingSpec::TXJLightingSpec(TXJCustomBuildingSpace* cBuildingSpace)
    : TXJProcessEquipment(cBuildingSpace, pidLighting)
{}

double TXJLightingSpec::GetComputedDensity()
{
    XJ_ABSTRACT(TXJLightingSpec, GetComputedDensity);
}

void TXJLightingSpec::ResetRepartition(int /*Index*/)
{
    XJ_ABSTRACT(TXJLightingSpec, ResetRepartition);
}

void TXJLightingSpec::Execute()
{
    XJ_ABSTRACT(TXJLightingSpec, Execute);
}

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

double TXJExteriorLighting::GetComputedPower() const
{
    XJ_ABSTRACT(TXJExteriorLighting, GetComputedPower);
}

bool TXJExteriorLighting::GetEnabled() const
{
    XJ_ABSTRACT(TXJExteriorLighting, GetEnabled);
}

void TXJExteriorLighting::Vlist(TXJvarList& /*sl*/)
{
    XJ_ABSTRACT(TXJExteriorLighting, Vlist);
}

void TXJExteriorLighting::Execute()
{
    XJ_ABSTRACT(TXJExteriorLighting, Execute);
}

TXJExitSignsSpec::TXJExitSignsSpec(TXJCustomBuilding* cBuilding) : FBuilding(cBuilding) {}

double TXJExitSignsSpec::GetConsumption() const
{
    if (FConsumption != 0)
        return FConsumption;
    XJ_ABSTRACT(TXJExitSignsSpec, GetConsumption);
}

bool TXJExitSignsSpec::GetEnabled() const
{
    return GetConsumption() > 0;
}

void TXJExitSignsSpec::Vlist(TXJvarList& /*sl*/)
{
    XJ_ABSTRACT(TXJExitSignsSpec, Vlist);
}
