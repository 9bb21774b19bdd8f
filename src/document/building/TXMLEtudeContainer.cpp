/*
 * Implements the study element of a building variant: its child tags, its repair pass, model
 * defaults for hot-water efficiency and roof and wall insulation, the proposed exterior lighting
 * power, the plant-regulation flags, a size test and a checksum. Most rules reach the owning
 * variant through OwnerVocation, the study's parent node, and read its boiler, chiller, zone and
 * cooling-tower data. Each regulation flag is true only when that equipment exists and the
 * matching option of Get_PlantRegulation is set. Defaults come from DefaultsModel(). Without a
 * model, ModelMissing takes the model's place, and the Apply methods then record no default or
 * value.
 */
#include "TXMLEtudeContainer.h"

#include <cstdint>
#include <limits>

#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJKALApplication.h"
#include "TXJProject.h"
#include "TXMLEC_Building.h"
#include "TXMLEC_Plant.h"
#include "TXMLFinancialAidDetails.h"
#include "TXMLWaterTower.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.EE.XML.Building.Defaults.h"
#include "XJ.EE.XML.Building.Repair.h"

void TXMLEtudeContainer::RegisterChildClasses(plat::TXMLRegistrations& r) const { XJ_ETUDE_TAGS(XJ_TAG_REG) }

void TXMLEtudeContainer::Repair()
{
    // KALApplication() is read only after KALApplicationExists() confirms it, so the repair can
    // also run with no application, using flUnknown as the flavour.
    RepairStudy(*this, KALApplicationExists() ? KALApplication().Flavour() : flUnknown);
}

// Null when the parent is missing or is not a vocation; every caller in this file tests the
// pointer before using it.
IXMLVocationPtr TXMLEtudeContainer::OwnerVocation() { return std::dynamic_pointer_cast<IXMLVocation>(ParentNode()); }

// True only for the code 1001 in the DHW energy cell; any other value read gives false.
bool TXMLEtudeContainer::IsDHWElectric() { return Get_DHWEnergy()->ValueAsInteger(0) == 1001; }

// ---- Plant regulation options that apply to the building's equipment ------------------------------------------

bool TXMLEtudeContainer::HasBoilers()
{
    IXMLVocationPtr v = OwnerVocation();
    return v && v->Get_Chaudiere()->Get_Data()->Count() > 0;
}

bool TXMLEtudeContainer::HasChillers()
{
    IXMLVocationPtr v = OwnerVocation();
    // Unlike HasBoilers, this counts only chiller groups holding at least one chiller, through
    // CountUsedGroups.
    return v && v->Get_Refroidisseur()->Get_Data()->CountUsedGroups() > 0;
}

bool TXMLEtudeContainer::GetTerminalRegulationFlag10()
{
    IXMLVocationPtr v = OwnerVocation();
    // A stored option 10 has no effect unless the variant also has heat-pump zones.
    return v && v->HasHeatPumpZones() && Get_PlantRegulation()->Get_Option10();
}

// Each flag below pairs one stored option with the equipment it acts on; the options are only read
// here, never changed.
bool TXMLEtudeContainer::GetBoilerRegulationFlag3() { return HasBoilers() && Get_PlantRegulation()->Get_Option3(); }
bool TXMLEtudeContainer::GetBoilerRegulationFlag2() { return HasBoilers() && Get_PlantRegulation()->Get_Option2(); }
bool TXMLEtudeContainer::GetChillerRegulationFlag7() { return HasChillers() && Get_PlantRegulation()->Get_Option7(); }
bool TXMLEtudeContainer::GetChillerRegulationFlag8() { return HasChillers() && Get_PlantRegulation()->Get_Option8(); }
bool TXMLEtudeContainer::GetChillerRegulationFlag6() { return HasChillers() && Get_PlantRegulation()->Get_Option6(); }

bool TXMLEtudeContainer::GetTowerRegulationFlag15()
{
    IXMLVocationPtr v = OwnerVocation();
    return v && v->NeedsCoolingTower() && Get_PlantRegulation()->Get_Option15();
}

TXJWaterTowerRegulation TXMLEtudeContainer::GetTowerRegulation()
{
    IXMLVocationPtr v = OwnerVocation();
    if (!v || !v->NeedsCoolingTower()) return wtrUndefined;
    // Mode 2 selects the wet-bulb reset and any other mode a fixed temperature; without a cooling
    // tower the result is undefined whatever Mode holds.
    return Get_PlantRegulation()->Get_Mode() == 2 ? wtrWetBulbReset : wtrFixedTemperature;
}

// ---- Size, exterior lighting ---------------------------------------------------------------------------------

bool TXMLEtudeContainer::IsLargeProject()
{
    IXMLVocationPtr v = OwnerVocation();
    // With the KAL engine the area is the zones' category total; otherwise, and with no owning
    // vocation, it is the study's TotalArea cell.
    const double area = v && v->GetSimEngine() == seKAL ? v->Get_Zones()->Get_ZoneCategoryData()->GetTotalArea()
                                                        : Get_TotalArea()->ValueAsDouble(0);
    // An area of 20000 scales to about 1858 and gives false; 25000 scales to about 2323 and moves
    // on to the savings test of at least 60000.
    if (area * 0.09290304000000698631 < 2000) return false;
    return Get_NetEnergySavings()->ValueAsDouble(0) >= 60000;
}

namespace {

TXJExteriorLightingType ExteriorLightingOf(int Id)
{
    switch (Id) {
    case 1: return elMercuryVapor;
    case 2: return elHighPressureSodium;
    case 3: return elMetalHalide;
    default: return elUndefined;
    }
}

}   // namespace

bool TXMLEtudeContainer::UpdateProposedExteriorLightingPower()
{
    // Only an existing building's study is adjusted; for a new one the method returns false and
    // writes nothing.
    if (Get_New()->Get_ValueBoolean()) return false;
    auto self = plat::IntfCast<IXMLEtudeContainer>(shared_from_this());
    IXMLEtudeContainerPtr other = FindCompanionEtude(self);
    if (!other) return false;
    // The reference study supplies the old type and the power, the proposed one the new type and
    // the percentage, so the method works when called from either study of the pair.
    const bool reference = IsChildOfReferenceVocation(*this);
    IXMLEtudeContainerPtr ref = reference ? self : other;
    IXMLEtudeContainerPtr prop = reference ? other : self;
    const TXJExteriorLightingType oldType = ExteriorLightingOf(ref->Get_ExtLightingType()->ValueAsInteger(0));
    const TXJExteriorLightingType newType = ExteriorLightingOf(prop->Get_ExtLightingType()->ValueAsInteger(0));
    const double power = ref->Get_ExtLightingPower()->ValueAsDouble(0);
    const double pct = prop->Get_ExtLightingPct()->ValueAsDouble(0);
    TXJProject* model = DefaultsModel();
    // Without a model the types must agree for the power to carry over unchanged; the model keeps the power
    // when the replacement factor is 0.
    const double p = model ? model->GetComputedExteriorLightingPower(power, pct, oldType, newType) : power;
    // The result is written only into the proposed study, rounded half away from zero to one
    // decimal.
    prop->Get_ExtLightingPower()->Set_ValueDouble(plat::RoundHalfAway(p, 1));
    return true;
}

// ---- Hot water ---------------------------------------------------------------------------------------------------

double TXMLEtudeContainer::GetDefaultDHWEfficiency()
{
    const TXJHeatingSource source =
        GetHeatingSourceFromFuelID(static_cast<std::uint16_t>(Get_DHWEnergy()->ValueAsInteger(0)));
    const TXJProjectType kind = TXJKALApplication::Get_EngineProjectTypeByParam(Get_New()->Get_ValueBoolean());
    TXJProject* model = DefaultsModel();
    double e = model ? model->GetDefaultHeatingSystemEfficiency(kind, source) : ModelMissing;
    // The model's figure is inverted: 80 gives 1.25, the missing -1 gives -100, and 0 stays 0 so
    // there is no division by zero.
    if (e != 0) e = 100 / e;
    return plat::RoundHalfEven(e, 2);
}

bool TXMLEtudeContainer::ApplyDefaultDHWEfficiency()
{
    const double e = GetDefaultDHWEfficiency();
    const TXJHeatingSource source =
        GetHeatingSourceFromFuelID(static_cast<std::uint16_t>(Get_DHWEnergy()->ValueAsInteger(0)));
    auto efficiency = Get_DHWEfficiency();
    // An electric source marks the cell unmodified whether or not a default follows.
    if (source == hsElectricity) efficiency->Set_Modified(false);
    // A missing model value (-1) gives -100: no default rather than that.
    if (e != -100) efficiency->Set_DefaultValueDouble(e);
    return true;
}

// ---- Checksum --------------------------------------------------------------------------------------------------

int FoldChecksum(int Sum)
{
    while (Sum > 1000000) Sum = Sum / 1000000 + Sum % 1000000;
    // Each pass adds the millions to the remainder: 2500000 gives 2 + 500000 = 500002. 1999999
    // gives 1000000, which stops the loop because it is not above the limit.
    return Sum;
}

int TXMLEtudeContainer::GetChecksum()
{
    // The 64-bit sum lets the 32-bit limit be checked after each addition without the sum itself
    // overflowing.
    std::int64_t sum = 0;
    // The sum is over the UTF-16 code units of XML(), not its UTF-8 bytes.
    for (const char16_t unit : plat::Utf8ToUtf16(XML())) {
        sum += unit;
        if (sum > std::numeric_limits<std::int32_t>::max())
            throw plat::ERangeError("Débordement d'entier dans la somme de contrôle de l'étude");
    }
    return FoldChecksum(static_cast<int>(sum));
}

// ---- Control options ---------------------------------------------------------------------------------------------

void TXMLEtudeContainer::ResetRegulationOptions()
{
    // Clears the centralized exterior lighting and options 10, 3, 7 and 15; options 2, 6 and 8 and
    // the Mode keep their values.
    Get_ExtLightingRegulationCentralized()->Set_ValueBoolean(false);
    Get_ExtLightingRegulationCentralizedPct()->Set_ValueDouble(0);
    auto regulation = Get_PlantRegulation();
    regulation->Set_Option10(false);
    regulation->Set_Option3(false);
    regulation->Set_Option7(false);
    regulation->Set_Option15(false);
}

// ---- Roofs and walls ---------------------------------------------------------------------------------------------

namespace {

// A new building's region and province come from the weather cell's PEBC value, narrowed to 16
// bits. An existing building is always in pvOstral, with the region of the weather station's
// reference city.
void StudyLocation(IXMLEtudeContainer& Study, TXJProvinces& Province, TXJRegions& Region)
{
    auto weather = Study.Get_WeatherData();
    if (Study.Get_New()->Get_ValueBoolean()) {
        const auto w = static_cast<std::uint16_t>(weather->PEBCValueAsInteger(0));
        Region = GetRegionFromWeatherRegionID(w);
        Province = GetProvinceFromWeatherRegionID(w);
    } else {
        Province = pvOstral;
        Region = TXJProject::GetOstralRegion(ReferenceCityOfWeatherStation(weather->ValueAsInteger(0)));
    }
}

}   // namespace

double TXMLEtudeContainer::GetDefaultRoofIsolation()
{
    // Only the roof default depends on the roof type; both insulation look-ups pass
    // chsElectricity.
    const TXJRoofType roof = GetRoofTypeFromID(static_cast<std::uint16_t>(Get_RoofsType()->ValueAsInteger(0)));
    TXJProvinces province;
    TXJRegions region;
    StudyLocation(*this, province, region);
    TXJProject* model = DefaultsModel();
    return plat::RoundHalfEven(model ? model->GetRoofIsolation(province, region, roof, chsElectricity) : ModelMissing,
                               2);
}

double TXMLEtudeContainer::GetDefaultWallIsolation()
{
    TXJProvinces province;
    TXJRegions region;
    StudyLocation(*this, province, region);
    TXJProject* model = DefaultsModel();
    return plat::RoundHalfEven(model ? model->GetWallIsolation(province, region, chsElectricity) : ModelMissing, 2);
}

bool TXMLEtudeContainer::ApplyDefaultRoofIsolation(bool Force)
{
    auto cell = Get_RoofsIsolation();
    // Without Force, a value the user changed is kept, and the method still reports true.
    if (!Force && cell->Get_PropChanged()) return true;
    const double v = GetDefaultRoofIsolation();
    if (v != ModelMissing) cell->Set_ValueDouble(v);   // no model value: the cell keeps its number
    return true;
}

bool TXMLEtudeContainer::ApplyDefaultWallIsolation(bool Force)
{
    auto cell = Get_WallsIsolation();
    // Same rule as the roof: Force overrides a changed cell, and a missing model value writes
    // nothing.
    if (!Force && cell->Get_PropChanged()) return true;
    const double v = GetDefaultWallIsolation();
    if (v != ModelMissing) cell->Set_ValueDouble(v);
    return true;
}
