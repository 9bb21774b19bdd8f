/*
 * Computes default values for HVAC systems and zones from the simulation model reached through the
 * root container host, and writes them into the document's cells. Efficiency defaults invert the
 * model's ratios and turn them into percentages, except for energy 1034, which keeps the ratio.
 * Pressures, intake temperatures and window U values come from fixed tables keyed by list IDs.
 * Zone defaults pair a reference zone with its proposed companion: cooking power and lighting are
 * computed from the reference zone and written to the proposed one, for existing buildings only.
 * Most functions that write defaults skip a value the model could not give.
 */
#include "XJ.EE.XML.Building.Defaults.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "TXJKALApplication.h"
#include "TXJProject.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.XML.Vocation.Repair.h"
#include "XJ.EE.kallib.h"

using plat::IntfCast;

// ---- Shared --------------------------------------------------------------------------------------------------

TXJProject* DefaultsModel()
{
    // Null when no host is registered; the callers below test the result before using the model.
    IXJRootContainerHost* host = GetRootContainerHost();
    return host ? host->SimulationProject() : nullptr;
}

int RoundToInt32(double X)
{
    // The test is written negated so that NaN fails it too and throws. The half-unit margins let
    // values that round into the int range pass, e.g. 2147483647.4 rounds to 2147483647.
    if (!(X > -2147483648.5 && X < 2147483647.5))
        throw plat::ERangeError("Valeur hors limites pour un entier : " +
                                plat::FloatToStr(X, plat::TFormatSettings::Invariant()));
    return static_cast<int>(plat::Round(X));
}

TXJReferenceCity ReferenceCityOfWeatherStation(int Station)
{
    // Stations 1 and 3 to 15 map to a city; 2 and any other number give rcUndefined.
    switch (Station) {
    case 1: return rcMontreal;
    case 3: return rcSherbrooke;
    case 4: return rcOstral;
    case 5: return rcRoberval;
    case 6: return rcBagotville;
    case 7: return rcBaieComeau;
    case 8: return rcSeptIles;
    case 9: return rcValDor;
    case 10: return rcMirabel;
    case 11: return rcStJovite;
    case 12: return rcStHubert;
    case 13: return rcGatineau;
    case 14: return rcMontJoli;
    case 15: return rcSchefferville;
    default: return rcUndefined;
    }
}

bool IsNewConstructionOf(const IXMLVocationPtr& Vocation)
{
    // False for a null vocation; otherwise the study's New flag.
    return Vocation && Vocation->Get_Etude()->Get_New()->Get_ValueBoolean();
}

namespace {

// Shorthands over a child cell; each reader passes 0 or false as its fallback.
IXMLElementCoquillePtr Cell(plat::TXMLNode& Element, TXmlTag Tag) { return Element.ChildAs<IXMLElementCoquille>(Tag); }
int IntOf(plat::TXMLNode& Element, TXmlTag Tag) { return Cell(Element, Tag)->ValueAsInteger(0); }
double NumberOf(plat::TXMLNode& Element, TXmlTag Tag) { return Cell(Element, Tag)->ValueAsDouble(0); }
bool BoolOf(plat::TXMLNode& Element, TXmlTag Tag) { return Cell(Element, Tag)->ValueAsBoolean(false); }

// Half-even rounding to two decimals: 0.125 gives 0.12 and 0.375 gives 0.38.
double Round2(double V) { return plat::RoundHalfEven(V, 2); }

TXJProjectType ProjectTypeOf(const IXMLVocationPtr& Vocation)
{
    // New construction and existing buildings map to different engine project types, so every
    // model default depends on the vocation's New flag.
    return TXJKALApplication::Get_EngineProjectTypeByParam(IsNewConstructionOf(Vocation));
}

// The model's "EFF_DEFO" of a source for the system's project type; the missing value without a model.
double DefaultHeatingRatio(const IXMLCVCPtr& System, TXJHeatingSource Source)
{
    TXJProject* model = DefaultsModel();
    return model ? model->GetDefaultHeatingSystemEfficiency(ProjectTypeOf(System->GetVocation()), Source)
                 : ModelMissing;
}

// Zero stays zero instead of being divided by.
double Inverse(double E) { return E != 0 ? 1 / E : E; }

TXJHeatingSource SourceOfEnergy(int EnergyId)
{
    // IDs 1030 to 1034 go through the ventilation (heating) lookup; every other ID, including 1090
    // to 1093, goes through the humidifier lookup.
    if (EnergyId >= 1030 && EnergyId <= 1034)
        return GetHeatingSourceFromVentilationID(static_cast<std::uint16_t>(EnergyId));
    return GetHeatingSourceFromHumidifierID(static_cast<std::uint16_t>(EnergyId));
}

bool IsSystemEnergy(int EnergyId)
{
    // The two ranges that have a model efficiency; other IDs get 0 from the efficiency getters
    // below.
    return (EnergyId >= 1030 && EnergyId <= 1034) || (EnergyId >= 1090 && EnergyId <= 1093);
}

// Heating and preheating list ID, humidifier list ID of the fuel of EnergyId; both 0 outside every pair.
std::array<int, 2> FuelPair(int EnergyId)
{
    // Either member of a pair finds the same pair, so a heating ID and the humidifier ID of the
    // same fuel match each other; 1034 is paired with itself.
    switch (EnergyId) {
    case 1030:
    case 1090: return {1030, 1090};
    case 1031:
    case 1092: return {1031, 1092};
    case 1032:
    case 1093: return {1032, 1093};
    case 1033:
    case 1091: return {1033, 1091};
    case 1034: return {1034, 1034};
    default: return {0, 0};
    }
}

}   // namespace

// ---- HVAC systems ----------------------------------------------------------------------------------------------

// Preheating and humidifier round the ratio, then multiply; heating multiplies, then rounds (R = 5/8 gives 62
// and 62.5).
double GetDefaultPreheatingEfficiency(const IXMLCVCPtr& System)
{
    const int id = IntOf(*System, tags::cvc::CVCCentralPreheatingEnergy);
    return Round2(Inverse(DefaultHeatingRatio(System, GetHeatingSourceFromPreHeatID(static_cast<std::uint16_t>(id))))) *
        100;
}

double GetDefaultHumidifierEfficiency(const IXMLCVCPtr& System)
{
    const int id = IntOf(*System, tags::cvc::CVCCentralAirHumidifierEnergy);
    return Round2(
               Inverse(DefaultHeatingRatio(System, GetHeatingSourceFromHumidifierID(static_cast<std::uint16_t>(id))))) *
        100;
}

double GetDefaultHeatingEfficiency(const IXMLCVCPtr& System)
{
    const int id = IntOf(*System, tags::cvc::CVCCentralHeatingEnergy);
    const double r =
        Inverse(DefaultHeatingRatio(System, GetHeatingSourceFromVentilationID(static_cast<std::uint16_t>(id))));
    // Energy 1034 keeps the plain ratio; the others become a percentage rounded after scaling. A
    // model efficiency of 0.8 gives 1.25 for 1034 and 125 otherwise.
    return id == 1034 ? Round2(r) : Round2(r * 100);
}

std::optional<double> TryDefaultEfficiencyOfEnergy(const IXMLCVCPtr& System, int EnergyId)
{
    // IDs outside both ranges give 0, not nullopt; nullopt is only returned when the model answer
    // is ModelMissing.
    if (!IsSystemEnergy(EnergyId)) return 0.0;
    const double e = DefaultHeatingRatio(System, SourceOfEnergy(EnergyId));
    if (e == ModelMissing) return std::nullopt;
    const double r = Inverse(e);
    return EnergyId == 1034 ? Round2(r) : Round2(r * 100);
}

double GetDefaultEfficiencyOfEnergy(const IXMLCVCPtr& System, int EnergyId)
{
    // Unlike TryDefaultEfficiencyOfEnergy, a ModelMissing answer is not reported and goes through
    // the same inversion and scaling.
    if (!IsSystemEnergy(EnergyId)) return 0;
    const double r = Inverse(DefaultHeatingRatio(System, SourceOfEnergy(EnergyId)));
    return EnergyId == 1034 ? Round2(r) : Round2(r * 100);
}

double GetDefaultCoolingEfficiency(const IXMLCVCPtr& System)
{
    TXJProject* model = DefaultsModel();
    const double c =
        model ? model->GetCoolingSystemEfficiency(ProjectTypeOf(System->GetVocation()), cstDx) : ModelMissing;
    // The model's DX cooling value divides 3.41214163312794, rounded to two decimals; a value of 0
    // is returned as 0.
    return c != 0 ? Round2(3.41214163312794 / c) : Round2(c);
}

bool FindEfficiencyOfEnergy(const IXMLCVCPtr& System, int EnergyId, double& Value, double& PEBCValue,
                            IXMLElementCoquillePtr& Found)
{
    // Found is cleared first, so a false return never leaves a cell from an earlier call.
    Found = nullptr;
    const std::array<int, 2> pair = FuelPair(EnergyId);
    TXmlTag efficiency;
    // Checked in the order heating, preheating, humidifier, and the first match wins. Heating and
    // preheating compare with the pair's first ID, the humidifier with its second. E.g. EnergyId
    // 1092 gives {1031, 1092}, so a heating energy of 1031 selects the heating efficiency.
    if (IntOf(*System, tags::cvc::CVCCentralHeatingEnergy) == pair[0])
        efficiency = tags::cvc::CVCCentralHeatingEfficiency;
    else if (IntOf(*System, tags::cvc::CVCCentralPreheatingEnergy) == pair[0])
        efficiency = tags::cvc::CVCCentralPreheatingEfficiency;
    else if (IntOf(*System, tags::cvc::CVCCentralAirHumidifierEnergy) == pair[1])
        efficiency = tags::cvc::CVCCentralAirHumidifierEfficiency;
    if (efficiency) {
        Found = Cell(*System, efficiency);
        Value = Found->Get_ValueDouble();
        PEBCValue = Found->Get_PEBCValueDouble();
        return true;
    }
    // No component uses this fuel: both outputs get the default for EnergyId and Found stays null.
    Value = PEBCValue = GetDefaultEfficiencyOfEnergy(System, EnergyId);
    return false;
}

bool ApplyDefaultEfficiencies(const IXMLCVCPtr& System, bool Preheating, bool Heating, bool Cooling, bool Humidifier)
{
    // A default the model cannot give is not applied (rather than -100 % or a negative ratio).
    auto apply = [&](TXmlTag Tag, TXmlTag EnergyTag, double V) {
        // The default was already computed as an argument; without a model it is dropped and no
        // cell changes.
        TXJProject* model = DefaultsModel();
        if (!model) return;
        if (EnergyTag) {
            const int id = IntOf(*System, EnergyTag);
            // Uses the same source lookup as the getter for this component, so the missing-value
            // test checks the source the default came from.
            const TXJHeatingSource source = EnergyTag == tags::cvc::CVCCentralAirHumidifierEnergy
                ? GetHeatingSourceFromHumidifierID(static_cast<std::uint16_t>(id))
                : EnergyTag == tags::cvc::CVCCentralPreheatingEnergy
                ? GetHeatingSourceFromPreHeatID(static_cast<std::uint16_t>(id))
                : GetHeatingSourceFromVentilationID(static_cast<std::uint16_t>(id));
            if (DefaultHeatingRatio(System, source) == ModelMissing) return;
        } else if (model->GetCoolingSystemEfficiency(ProjectTypeOf(System->GetVocation()), cstDx) == ModelMissing) {
            return;
        }
        auto c = Cell(*System, Tag);
        // The value and the PEBC value get the same default.
        c->Set_ValueDouble(V);
        c->Set_PEBCValueDouble(V);
    };
    if (Preheating)
        apply(tags::cvc::CVCCentralPreheatingEfficiency, tags::cvc::CVCCentralPreheatingEnergy,
              GetDefaultPreheatingEfficiency(System));
    if (Heating)
        apply(tags::cvc::CVCCentralHeatingEfficiency, tags::cvc::CVCCentralHeatingEnergy,
              GetDefaultHeatingEfficiency(System));
    if (Cooling) apply(tags::cvc::CVCCentralCoolingEfficiency, TXmlTag(), GetDefaultCoolingEfficiency(System));
    if (Humidifier)
        apply(tags::cvc::CVCCentralAirHumidifierEfficiency, tags::cvc::CVCCentralAirHumidifierEnergy,
              GetDefaultHumidifierEfficiency(System));
    // Returns true whether or not any default was written.
    return true;
}

namespace {

bool IsSimpleSystem(const IXMLCVCPtr& System)
{
    // Simple means no preheating energy and cooling system 0 or 1; simple systems get the lower
    // pressures below.
    const int cooling = IntOf(*System, tags::cvc::CVCCentralCoolingSystem);
    return IntOf(*System, tags::cvc::CVCCentralPreheatingEnergy) == 0 && (cooling == 0 || cooling == 1);
}

int TypeOf(const IXMLCVCPtr& System, int TypeId)
{
    // A TypeId of 0 means the system's own SystemType is read.
    return TypeId != 0 ? TypeId : IntOf(*System, tags::cvc::SystemType);
}

}   // namespace

double GetDefaultStaticPressure(const IXMLCVCPtr& System, int TypeId)
{
    const bool simple = IsSimpleSystem(System);
    // E.g. type 2003 gives 3 on a simple system and 4 otherwise; 2005 gives 4 either way; unlisted
    // types give 0.
    switch (TypeOf(System, TypeId)) {
    case 2001:
    case 2002:
    case 2006: return simple ? 1.3 : 2;
    case 2003:
    case 2004: return simple ? 3 : 4;
    case 2005: return 4;
    default: return 0;
    }
}

double GetDefaultReturnStaticPressure(const IXMLCVCPtr& System, int TypeId)
{
    const bool simple = IsSimpleSystem(System);
    // Return pressure is 0.6 for a simple system of types 2001 to 2004 or 2006, and 1 otherwise.
    // Type 2005 gives 1, and any other type gives 0.
    switch (TypeOf(System, TypeId)) {
    case 2001:
    case 2002:
    case 2003:
    case 2004:
    case 2006: return simple ? 0.6 : 1;
    case 2005: return 1;
    default: return 0;
    }
}

void ApplyDefaultPressuresAndIntake(const IXMLCVCPtr& System)
{
    // Only the default values are set; passing 0 makes both getters use the system's SystemType.
    Cell(*System, tags::cvc::CVCCentralStaticPressure)->Set_DefaultValueDouble(GetDefaultStaticPressure(System, 0));
    Cell(*System, tags::cvc::CVCCentralReturnStaticPressure)
        ->Set_DefaultValueDouble(GetDefaultReturnStaticPressure(System, 0));
    // The intake temperature default is 65 for system type 2006 and 110 for every other type.
    Cell(*System, tags::cvc::CVCCentralHeatingIntakeTemperature)
        ->Set_DefaultValueDouble(IntOf(*System, tags::cvc::SystemType) == 2006 ? 65 : 110);
}

namespace {

TXJItemList* RequiredList(const std::string& Name)
{
    IXJRootContainerHost* host = GetRootContainerHost();
    TXJItemList* list = host ? host->GetList(Name) : nullptr;
    // Throws instead of returning null, so callers never read from a missing list.
    if (!list) throw plat::Exception("Liste " + Name + " non existante");
    return list;
}

}   // namespace

void HarmonizeFuel(const IXMLCVCPtr& System, int Kind, int EnergyId, double /*Efficiency*/, double /*SecondEfficiency*/)
{
    // Kind is the component the caller changed: 0 preheating, 1 heating, 2 humidifier, as in the
    // table below. Any value outside 0..2 throws before a cell is read.
    if (Kind < 0 || Kind > 2) throw plat::ERangeError("Type de composant hors limites : " + std::to_string(Kind));
    bool gas = EnergyId == 1031 || EnergyId == 1092;
    bool propane = EnergyId == 1032 || EnergyId == 1093;
    // Only energies 1031, 1092, 1032 and 1093 trigger changes; any other energy returns with
    // nothing changed.
    if (!gas && !propane) return;
    // All three lists are fetched before the loop, so a missing list throws before any cell is
    // modified.
    TXJItemList* humidifierList = RequiredList("CVCCentralAirHumidifierEnergy");
    TXJItemList* preheatingList = RequiredList("CVCCentralPreHeatingEnergy");
    TXJItemList* heatingList = RequiredList("CVCCentralHeatingEnergy");
    struct TComponent {
        int Kind;
        TXmlTag Tag;
        TXJItemList* List;
        int From, To;
    };
    // With EnergyId 1031 or 1092, a preheating or heating component on 1032 moves to 1031 and a
    // humidifier on 1093 moves to 1092. With 1032 or 1093 it is the reverse.
    const TComponent components[] = {
        {2, tags::cvc::CVCCentralAirHumidifierEnergy, humidifierList, gas ? 1093 : 1092, gas ? 1092 : 1093},
        {0, tags::cvc::CVCCentralPreheatingEnergy, preheatingList, gas ? 1032 : 1031, gas ? 1031 : 1032},
        {1, tags::cvc::CVCCentralHeatingEnergy, heatingList, gas ? 1032 : 1031, gas ? 1031 : 1032},
    };
    for (const TComponent& c : components) {
        // The component the caller changed keeps its value.
        if (c.Kind == Kind) continue;
        auto cell = Cell(*System, c.Tag);
        if (cell->ValueAsInteger(0) != c.From) continue;
        // The description comes from the target list item; the cell gets the new ID, then that
        // text.
        const std::string description = c.List->GetItemByID(c.To).Description;
        cell->Set_ValueDoubleNoMod(c.To);
        cell->Set_Value(description);
    }
}

void ResetRegulation(const IXMLCVCPtr& System)
{
    IXMLEC_CVC_RegulationPtr regulation = System->Get_CVCCentralRegulation();
    regulation->Set_FanCurveType(vcByPass);
    regulation->Set_OptionBit11(false);
    // Set-point reset is on unless the system is built-up and not dual-duct.
    regulation->Set_SetPointReset(!(System->IsBuiltUp() && !System->IsDualDuct()));
    regulation->Set_InputAirTemperatureMode(iatmConstant);
    regulation->Set_CO2Sensor(false);
    // For a packaged single-zone system with direct zones, the reset is turned off when the zone
    // FindOtherZoneOfCVC returns for the system's Id is in a POOL category.
    if (System->IsPackaged() && System->IsMonozone() && System->GetDirectZoneCount() > 0) {
        IXMLVocationPtr v = System->GetVocation();
        IXMLZonePtr zone =
            v ? v->Get_Zones()->Get_ZoneCategoryData()->FindOtherZoneOfCVC(System->Get_Id(), "") : nullptr;
        IXMLZoneContainerPtr category = zone ? zone->GetZoneCategory() : nullptr;
        if (category && category->Get_POOL()) regulation->Set_SetPointReset(false);
    }
    // The heat-recovery type takes the list's default item, ID and description. A missing list
    // throws only after the regulation fields have been written.
    const TXJItemOfList recovery = RequiredList("CVCCentralAirHeatRecoveryType")->DefaultItem();
    auto type = System->Get_CVCCentralAirHeatRecoveryType();
    type->Set_ValueDouble(recovery.ID);
    type->Set_Value(recovery.Description);
}

// ---- Zones -------------------------------------------------------------------------------------------------------

namespace {

IXMLEtudeContainerPtr StudyOf(const IXMLZonePtr& Zone)
{
    IXMLVocationPtr v = Zone->GetVocation();
    return v ? v->Get_Etude() : nullptr;
}

TXJMnecbHeatingSource MainSourceOf(const IXMLZonePtr& Zone)
{
    // Main-energy IDs 1411 to 1414 and 1416 map to a source; any other ID gives chsOther.
    switch (IntOf(*Zone, tags::zone::ZonesCVCMainEnergyType)) {
    case 1411: return chsElectricity;
    case 1412: return chsNaturalGas;
    case 1413: return chsPropane;
    case 1414: return chsMazoutOil;
    case 1416: return chsHeatPump;
    default: return chsOther;
    }
}

// The province and region of the zone's variant: from the weather region for a new construction, from the
// weather station's city (as the caller chooses it) for an existing building.
void LocationOf(const IXMLZonePtr& Zone, bool StationTable, TXJProvinces& Province, TXJRegions& Region)
{
    IXMLEtudeContainerPtr study = StudyOf(Zone);
    // Without a vocation or study, the model lookups receive an undefined province and a nil
    // region.
    if (!study) {
        Province = pvUndefined;
        Region = RegionNil;
        return;
    }
    auto weather = study->Get_WeatherData();
    if (study->Get_New()->Get_ValueBoolean()) {
        // New construction reads the weather cell's PEBC value as a weather-region ID; existing
        // buildings read its value as a station.
        const auto w = static_cast<std::uint16_t>(weather->PEBCValueAsInteger(0));
        Province = GetProvinceFromWeatherRegionID(w);
        Region = GetRegionFromWeatherRegionID(w);
    } else {
        const int station = weather->ValueAsInteger(0);
        const TXJReferenceCity city = StationTable ? ReferenceCityOfWeatherStation(station)
                                                   : GetReferenceCityFromWeatherID(static_cast<std::uint16_t>(station));
        // Existing buildings are always placed in pvOstral, with the region of the station's city.
        Province = pvOstral;
        Region = TXJProject::GetOstralRegion(city);
    }
}

}   // namespace

double GetDefaultRoofIsolation(const IXMLZonePtr& Zone)
{
    const TXJMnecbHeatingSource source = MainSourceOf(Zone);
    const TXJRoofType roof = GetRoofTypeFromID(static_cast<std::uint16_t>(IntOf(*Zone, tags::zone::ZonesRoofType)));
    TXJProvinces province;
    TXJRegions region;
    // Roof isolation maps the station through the local table; wall isolation uses the converter
    // instead.
    LocationOf(Zone, true, province, region);
    TXJProject* model = DefaultsModel();
    return Round2(model ? model->GetRoofIsolation(province, region, roof, source) : ModelMissing);
}

double GetDefaultWallIsolation(const IXMLZonePtr& Zone)
{
    const TXJMnecbHeatingSource source = MainSourceOf(Zone);
    TXJProvinces province;
    TXJRegions region;
    LocationOf(Zone, false, province, region);
    TXJProject* model = DefaultsModel();
    return Round2(model ? model->GetWallIsolation(province, region, source) : ModelMissing);
}

bool ApplyDefaultRoofIsolation(const IXMLZonePtr& Zone, bool Force)
{
    const double v = GetDefaultRoofIsolation(Zone);
    auto cell = Zone->Get_ZonesRoofIsolation();
    // The default is computed first. When not forced, a cell the user changed is kept. Both paths
    // return true.
    if (!Force && cell->Get_PropChanged()) return true;
    if (v != ModelMissing) cell->Set_ValueDouble(v);
    return true;
}

bool ApplyDefaultWallIsolation(const IXMLZonePtr& Zone, bool Force)
{
    const double v = GetDefaultWallIsolation(Zone);
    auto cell = Zone->Get_ZonesWallIsolation();
    if (!Force && cell->Get_PropChanged()) return true;
    if (v != ModelMissing) cell->Set_ValueDouble(v);
    return true;
}

namespace {

// The terminal efficiencies, and whether the model had each value (a terminal type without efficiencies
// counts as known: its -1 is the answer, not a missing value).
bool TerminalEfficiencies(const IXMLZonePtr& Zone, double& Heating, double& Cooling, bool& HeatingKnown,
                          bool& CoolingKnown)
{
    Heating = -1;
    Cooling = -1;
    HeatingKnown = CoolingKnown = true;
    const int type = IntOf(*Zone, tags::zone::ZonesCVCTerminalHeatingType);
    const int energy = IntOf(*Zone, tags::zone::ZonesCVCTerminalHeatingEnergy);
    IXMLVocationPtr vocation = Zone->GetVocation();
    IXMLEtudeContainerPtr study = vocation ? vocation->Get_Etude() : nullptr;
    const int heatPumps = study ? study->Get_HeatPumpsType()->ValueAsInteger(0) : 0;
    const TXJHeatingSource source = GetHeatingSourceFromZoneHeatingID(static_cast<std::uint16_t>(energy));
    TXJProject* model = DefaultsModel();
    // Types 1440, 1441 and 1443 to 1445 read system efficiencies by heating source; 1442 reads
    // heat-pump efficiencies. Any other type leaves -1 for both.
    const bool unit = type == 1440 || type == 1441 || type == 1443 || type == 1444 || type == 1445;
    if (unit || type == 1442) {
        const TXJProjectType kind = ProjectTypeOf(vocation);
        if (unit) {
            Heating = model ? model->GetDefaultHeatingSystemEfficiency(kind, source) : ModelMissing;
            // A heat-pump source asks for heat-pump cooling; any other source asks for DX cooling.
            Cooling = model ? model->GetCoolingSystemEfficiency(kind, source == hsHeatPump ? cstHeatPump : cstDx)
                            : ModelMissing;
        } else {
            // Geothermal when the study's HeatPumpsType is 1631.
            const bool geothermal = heatPumps == 1631;
            Heating = model ? model->GetHeatPumpHeatingEfficiency(kind, geothermal) : ModelMissing;
            Cooling = model ? model->GetHeatPumpCoolingEfficiency(kind, geothermal) : ModelMissing;
        }
        // The known flags come from the raw model values, before the inversion below changes them.
        HeatingKnown = Heating != ModelMissing;
        CoolingKnown = Cooling != ModelMissing;
        if (Heating != 0) Heating = 1 / Heating;
        if (Cooling != 0) Cooling = 3.41214163312794 / Cooling;
        // E.g. a unit on electricity with a model efficiency of 0.8 gives 1/0.8 = 1.25, then 125.
        // A heat-pump source stays a ratio.
        if (unit && (source == hsElectricity || source == hsNaturalGas || source == hsPropane || source == hsMazoutOil))
            Heating *= 100;
    }
    // Cooling is rounded to two decimals and heating to one; the -1 of other types stays -1.
    Cooling = Round2(Cooling);
    Heating = plat::RoundHalfEven(Heating, 1);
    return true;
}

}   // namespace

bool GetDefaultTerminalEfficiencies(const IXMLZonePtr& Zone, double& Heating, double& Cooling)
{
    bool heatingKnown = true, coolingKnown = true;
    // The known flags are dropped, and the result is always true.
    return TerminalEfficiencies(Zone, Heating, Cooling, heatingKnown, coolingKnown);
}

bool SetTerminalEfficiencyDefaults(const IXMLZonePtr& Zone)
{
    double heating = 0, cooling = 0;
    bool heatingKnown = true, coolingKnown = true;
    TerminalEfficiencies(Zone, heating, cooling, heatingKnown, coolingKnown);
    // A value the model could not give leaves its cell alone.
    if (coolingKnown) {
        auto c = Zone->Get_ZonesCVCTerminalCoolingEfficiency();
        // The default and the PEBC value receive the same number.
        c->Set_DefaultValueDouble(cooling);
        c->Set_PEBCValueDouble(cooling);
    }
    if (heatingKnown) {
        auto h = Zone->Get_ZonesCVCTerminalHeatingEfficiency();
        h->Set_DefaultValueDouble(heating);
        h->Set_PEBCValueDouble(heating);
    }
    return true;
}

namespace {

// The reference and the proposed zone of a pair; false when the zone has no companion.
bool ZonePair(const IXMLZonePtr& Zone, TXJCompanionZone& Companion, IXMLZonePtr& Reference, IXMLZonePtr& Proposed)
{
    const IXMLZonePtr& other = Companion.Get();
    if (!other) return false;
    // Zone alone decides which side is the reference; the companion takes the other role.
    if (IsReferenceZone(*Zone)) {
        Reference = Zone;
        Proposed = other;
    } else {
        Reference = other;
        Proposed = Zone;
    }
    return true;
}

}   // namespace

bool UpdateProposedCookingPower(const IXMLZonePtr& Zone)
{
    TXJCompanionZone companion(Zone);
    return UpdateProposedCookingPower(Zone, companion);
}

bool UpdateProposedCookingPower(const IXMLZonePtr& Zone, TXJCompanionZone& Companion)
{
    // Existing buildings only: a new construction returns false and writes nothing.
    if (IsNewConstructionOf(Zone->GetVocation())) return false;
    IXMLZonePtr r, p;
    if (!ZonePair(Zone, Companion, r, p)) return false;
    TXJProject* model = DefaultsModel();
    // Without a model, the proposed zone simply gets the reference power, rounded half away to one
    // decimal.
    const double power = NumberOf(*r, tags::zone::ZonesCookingElectricPower);
    // The model keeps the power when the old shares removed the whole load (no division by zero).
    double result = power;
    if (model) {
        // Read one at a time in the zone's order of cells: a missing cell is added there, where arguments
        // would add them in whatever order the compiler chooses.
        const bool refInduction = BoolOf(*r, tags::zone::ZonesCookingElectricInduction);
        const double refInductionPct = NumberOf(*r, tags::zone::ZonesCookingElectricInductionPct);
        const bool refForcedConv = BoolOf(*r, tags::zone::ZonesCookingElectricForcedConv);
        const double refForcedConvPct = NumberOf(*r, tags::zone::ZonesCookingElectricForcedConvPct);
        const bool propInduction = BoolOf(*p, tags::zone::ZonesCookingElectricInduction);
        const bool propForcedConv = BoolOf(*p, tags::zone::ZonesCookingElectricForcedConv);
        // The model rescales the reference power from the reference zone's shares and flags and
        // the proposed zone's two flags.
        result = model->GetComputedElectricalCookingPower(power, refInductionPct, refForcedConvPct, refInduction,
                                                          refForcedConv, propInduction, propForcedConv);
    }
    p->Get_ZonesCookingElectricPower()->Set_ValueDouble(plat::RoundHalfAway(result, 1));
    return true;
}

// Changes nothing and returns false for every zone.
bool UpdateProposedRangeHoodFlow(const IXMLZonePtr& /*Zone*/) { return false; }

namespace {

struct TLightingGroup {
    TXmlTag Type;   // the group's share of the lighting
    // Present and Final list the group's lamps in the same order. An empty TXmlTag marks a slot
    // the group lacks; only the third group fills all four.
    std::array<TXmlTag, 4> Present;
    std::array<TXmlTag, 4> Final;
    // replacements [from][to], in the lamp order of the group
    std::array<std::array<TXmlTag, 4>, 4> Replacement;
};

const std::array<TLightingGroup, 3>& LightingGroups()
{
    // Replacements are only filled above the diagonal, so a lamp is only replaced by one later in
    // its group, e.g. T12 by T8 or T5, and T8 by T5.
    static const std::array<TLightingGroup, 3> groups = {{
        {tags::zone::ZonesLightingIncandescent,
         {tags::zone::ZonesPresentIncandescentRepartition, tags::zone::ZonesPresentCompactFluorescentRepartition,
          tags::zone::ZonesPresentHalogenPARIRRepartition, TXmlTag()},
         {tags::zone::ZonesFinalIncandescentRepartition, tags::zone::ZonesFinalCompactFluorescentRepartition,
          tags::zone::ZonesFinalHalogenPARIRRepartition, TXmlTag()},
         {{{TXmlTag(), tags::zone::ZonesReplacementIncandescentByCompactFluorescent,
            tags::zone::ZonesReplacementIncandescentByHalogenPARIR, TXmlTag()},
           {TXmlTag(), TXmlTag(), TXmlTag(), TXmlTag()},
           {TXmlTag(), TXmlTag(), TXmlTag(), TXmlTag()},
           {TXmlTag(), TXmlTag(), TXmlTag(), TXmlTag()}}}},
        {tags::zone::ZonesLightingFluorescent,
         {tags::zone::ZonesPresentT12Repartition, tags::zone::ZonesPresentT8Repartition,
          tags::zone::ZonesPresentT5Repartition, TXmlTag()},
         {tags::zone::ZonesFinalT12Repartition, tags::zone::ZonesFinalT8Repartition,
          tags::zone::ZonesFinalT5Repartition, TXmlTag()},
         {{{TXmlTag(), tags::zone::ZonesReplacementT12ByT8, tags::zone::ZonesReplacementT12ByT5, TXmlTag()},
           {TXmlTag(), TXmlTag(), tags::zone::ZonesReplacementT8ByT5, TXmlTag()},
           {TXmlTag(), TXmlTag(), TXmlTag(), TXmlTag()},
           {TXmlTag(), TXmlTag(), TXmlTag(), TXmlTag()}}}},
        {tags::zone::ZonesLightingHighPressure,
         {tags::zone::ZonesPresentMercuryVaporRepartition, tags::zone::ZonesPresentMetalicHalogenRepartition,
          tags::zone::ZonesPresentSodiumHighPressureRepartition, tags::zone::ZonesPresentT5HORepartition},
         {tags::zone::ZonesFinalMercuryVaporRepartition, tags::zone::ZonesFinalMetalicHalogenRepartition,
          tags::zone::ZonesFinalSodiumHighPressureRepartition, tags::zone::ZonesFinalT5HORepartition},
         {{{TXmlTag(), tags::zone::ZonesReplacementMercuryVaporByMetalicHalogen,
            tags::zone::ZonesReplacementMercuryVaporBySodiumHighPressure,
            tags::zone::ZonesReplacementMercuryVaporByT5HO},
           {TXmlTag(), TXmlTag(), tags::zone::ZonesReplacementMetalicHalogenBySodiumHighPressure,
            tags::zone::ZonesReplacementMetalicHalogenByT5HO},
           {TXmlTag(), TXmlTag(), TXmlTag(), tags::zone::ZonesReplacementSodiumHighPressureByT5HO},
           {TXmlTag(), TXmlTag(), TXmlTag(), TXmlTag()}}}},
    }};
    return groups;
}

void UpdateLightingOf(const IXMLZonePtr& Zone, bool Reference, double Density, TXJProject* Model)
{
    const TXJInteriorLightingRegulationType regulation =
        GetLightingRegulationFromID(static_cast<std::uint16_t>(IntOf(*Zone, tags::zone::ZonesLightingCtrlsType)));
    TXJInteriorLighting record{};
    // The record starts reset; each group then gets its share of the lighting as
    // TypeRepartition[0].
    TXJProject::ResetRemplacement(record, true);
    const auto& groups = LightingGroups();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        record[g].TypeRepartition[0] = NumberOf(*Zone, groups[g].Type);
        // The reference gets 100 % of each group's first lamp and no replacements.
        if (Reference) {
            record[g].InitialRepartition[0] = 100;
            continue;
        }
        for (std::size_t l = 0; l < 4; ++l) {
            // Empty tags are skipped, so those slots keep the value set by the reset.
            if (groups[g].Present[l]) record[g].InitialRepartition[l] = NumberOf(*Zone, groups[g].Present[l]);
            for (std::size_t m = 0; m < 4; ++m)
                if (groups[g].Replacement[l][m])
                    record[g].Remplacement1[l][m] = NumberOf(*Zone, groups[g].Replacement[l][m]);
        }
    }
    if (!Reference) {
        // Reflector shares go to record[1], the fluorescent group of LightingGroups, in T12, T8,
        // T5 order.
        record[1].Remplacement2[0] = NumberOf(*Zone, tags::zone::ZonesAddedReflectorOnT12);
        record[1].Remplacement2[1] = NumberOf(*Zone, tags::zone::ZonesAddedReflectorOnT8);
        record[1].Remplacement2[2] = NumberOf(*Zone, tags::zone::ZonesAddedReflectorOnT5);
    }
    // The final shares come from the model before they are written (written as reset, every one would be 0).
    Model->GetLightingFinalRepartition(record);
    // The density passed in, not the zone's own, is adjusted for the zone's control type and
    // control fraction.
    const double density = Model->GetComputedLightingDensity(Density, 0, regulation,
                                                             NumberOf(*Zone, tags::zone::ZonesLightingCtrlsFraction));
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (std::size_t l = 0; l < 4; ++l)
            if (groups[g].Final[l]) Cell(*Zone, groups[g].Final[l])->Set_ValueDouble(record[g].FinalRepartition[l]);
    // Rounded half away to two decimals.
    Zone->Get_ZonesLightingDensity()->Set_ValueDouble(plat::RoundHalfAway(density, 2));
}

}   // namespace

bool UpdateProposedLightingDensity(const IXMLZonePtr& Zone)
{
    TXJCompanionZone companion(Zone);
    return UpdateProposedLightingDensity(Zone, companion);
}

bool UpdateProposedLightingDensity(const IXMLZonePtr& Zone, TXJCompanionZone& Companion)
{
    if (IsNewConstructionOf(Zone->GetVocation())) return false;
    IXMLZonePtr r, p;
    if (!ZonePair(Zone, Companion, r, p)) return false;
    TXJProject* model = DefaultsModel();
    // Without a model, nothing is written and the result is false.
    if (!model) return false;
    // Both zones are computed from the reference zone's default density, each with its own lamps
    // and controls.
    const double d = r->Get_ZonesLightingDensity()->Get_DefValueDouble();
    UpdateLightingOf(r, true, d, model);
    UpdateLightingOf(p, false, d, model);
    return true;
}

double GetLightingControlReduction(const IXMLZonePtr& Zone)
{
    TXJProject* model = DefaultsModel();
    if (!model) return ModelMissing;
    TXJInteriorLighting record{};
    TXJProject::ResetRemplacement(record, true);
    record[1].TypeRepartition[0] = 100;
    record[1].InitialRepartition[0] = 100;
    const auto regulation =
        GetLightingRegulationFromID(static_cast<std::uint16_t>(IntOf(*Zone, tags::zone::ZonesLightingCtrlsType)));
    // The reduction for a unit density at a 100 % control fraction: a model result of 0.7 gives
    // 0.3.
    return 1 - model->GetComputedLightingDensity(1, 0, regulation, 100);
}

double GetReferenceWindowU(const IXMLZonePtr& Zone)
{
    IXMLEtudeContainerPtr study = StudyOf(Zone);
    const int station = study ? study->Get_WeatherData()->Get_ValueInteger() : 0;
    const bool mount3401 = Zone->Get_ZonesWindowsMountType()->Get_ValueInteger() == 3401;
    // One of four fixed values, chosen by whether the weather station is 15 and whether the mount
    // type is 3401.
    if (station == 15) return mount3401 ? 0.33507351 : 0.3548139;
    return mount3401 ? 0.39467392 : 0.53829616;
}

namespace {

double WindowTypeU(int TypeId)
{
    // Unknown types give -1.
    switch (TypeId) {
    case 1310:
    case 1313: return 0.556508180436128;
    case 1311:
    case 1314: return 0.48254190328955404;
    case 1312:
    case 1315: return 0.4508420702267366;
    case 1316: return 0.42442554267438876;
    case 1317:
    case 1319:
    case 1320: return 0.2941040067494727;
    case 1318:
    case 1321: return 0.23246544246066106;
    case 1322: return 0.3856813022642786;
    case 1323: return 0.31523722879135097;
    default: return -1;
    }
}

double WindowU(const IXMLZonePtr& Zone, TXmlTag TypeTag, TXmlTag UTag)
{
    const int type = Cell(*Zone, TypeTag)->Get_ValueInteger();
    // Type 1399 reads the zone's own U cell for that orientation; ConvertZoneToCustomValues
    // switches window types to 1399.
    return type == 1399 ? Cell(*Zone, UTag)->Get_ValueDouble() : WindowTypeU(type);
}

}   // namespace

double GetWindowUN(const IXMLZonePtr& Zone)
{
    return WindowU(Zone, tags::zone::ZonesWindowTypeN, tags::zone::ZonesWindowUN);
}
double GetWindowUE(const IXMLZonePtr& Zone)
{
    return WindowU(Zone, tags::zone::ZonesWindowTypeE, tags::zone::ZonesWindowUE);
}
double GetWindowUS(const IXMLZonePtr& Zone)
{
    return WindowU(Zone, tags::zone::ZonesWindowTypeS, tags::zone::ZonesWindowUS);
}
double GetWindowUW(const IXMLZonePtr& Zone)
{
    return WindowU(Zone, tags::zone::ZonesWindowTypeW, tags::zone::ZonesWindowUW);
}

void RepairNewAir(const IXMLZonePtr& Zone)
{
    // Plug load: default 1, bounded 0..99999.
    RepairNumberCell(*Zone->Get_ZonesPlugsLoad(), true, 1, 0, 99999);
    // Per-occupant is the default when occupation density is below 10000, so exactly one of the
    // two flags defaults to true.
    const bool perOccupantDefault = NumberOf(*Zone, tags::zone::ZonesOccupationDensity) < 10000;
    RepairBooleanCell(*Zone->Get_ZonesNewAirIsPerOccupant(), perOccupantDefault);
    RepairBooleanCell(*Zone->Get_ZonesNewAirIsPerSurface(), !perOccupantDefault);
    auto perOccupant = Zone->Get_ZonesNewAirPerOccupant();
    auto perSurface = Zone->Get_ZonesNewAirPerSurface();
    const double newAir = NumberOf(*Zone, tags::zone::ZonesNewAir);
    // The active mode's cell defaults from ZonesNewAir; the other cell keeps its own value as
    // default, within a wider bound.
    if (Zone->Get_ZonesNewAirIsPerOccupant()->ValueAsBoolean(false)) {
        RepairNumberCell(*perOccupant, true, newAir, 0, 1000000);
        RepairNumberCell(*perSurface, true, perSurface->ValueAsDouble(0), 0, 99999999);
    } else {
        // No occupants to share the air between: the per-area default is 0.
        const double density = NumberOf(*Zone, tags::zone::ZonesOccupationDensity);
        RepairNumberCell(*perSurface, true, density != 0 ? newAir / density : 0, 0, 10000);
        RepairNumberCell(*perOccupant, true, perOccupant->ValueAsDouble(0), 0, 99999999);
    }
    auto density = Zone->Get_ZonesOccupationDensity();
    // Occupation density keeps its value as default, bounded 0..999999.
    RepairNumberCell(*density, true, density->ValueAsDouble(0), 0, 999999);
}

void ResetToReferenceValues(const IXMLZonePtr& Zone)
{
    auto density = Zone->Get_ZonesLightingDensity();
    density->Set_ValueDouble(density->Get_DefValueDouble());
    // A missing list throws after the density has already been reset.
    TXJItemList* list = RequiredList("ZonesLightingCtrlsType");
    const TXJItemOfList item = list->DefaultItem();
    auto controls = Zone->Get_ZonesLightingCtrlsType();
    controls->Set_ValueDouble(item.ID);
    controls->Set_Value(item.Description);
    // Forced, so user-changed isolation values are replaced too whenever the model gives a value.
    ApplyDefaultRoofIsolation(Zone, true);
    ApplyDefaultWallIsolation(Zone, true);
    Zone->Get_ZonesCookingElectricInduction()->Set_ValueBoolean(false);
    Zone->Get_ZonesCookingElectricForcedConv()->Set_ValueBoolean(false);
    // Exhaust device type 1 is turned on, types 2 and 3 off.
    Cell(*Zone, tags::zone::ZonesCookingExhaustDevicesType1)->Set_ValueBoolean(true);
    Cell(*Zone, tags::zone::ZonesCookingExhaustDevicesType2)->Set_ValueBoolean(false);
    Cell(*Zone, tags::zone::ZonesCookingExhaustDevicesType3)->Set_ValueBoolean(false);
    Zone->Get_ZonesHeatingSetPointSetBack()->Set_ValueBoolean(false);
    Zone->Get_ZonesHeatingSetPointSCR()->Set_ValueBoolean(false);
    Zone->Get_ZonesHeatingSetPointElectronicThermostats()->Set_ValueBoolean(false);
}

void ConvertZoneToCustomValues(const IXMLZonePtr& Zone, bool Windows, bool Slab, bool Basement, bool NewAirPerOccupant)
{
    if (Windows)
        for (TXmlTag tag : {tags::zone::ZonesWindowTypeN, tags::zone::ZonesWindowTypeE, tags::zone::ZonesWindowTypeS,
                            tags::zone::ZonesWindowTypeW}) {
            auto cell = Cell(*Zone, tag);
            // Cells already on 1399 are left alone; the others switch to 1399 with an empty
            // description.
            if (cell->ValueAsId(0) == 1399) continue;
            cell->Set_ValueDouble(1399);
            cell->Set_Value("");
        }
    TXJProject* model = DefaultsModel();
    auto custom = [&](TXmlTag Tag, int Custom, TXmlTag Target, TXJEnveloppeSurfaceType Surface,
                      int (*Index)(std::uint16_t)) {
        auto cell = Cell(*Zone, Tag);
        const int id = cell->ValueAsId(0);
        if (id == Custom) return;
        // The factor for the current isolation is looked up before the switch and written to the
        // target cell. Without a model or a value, the target keeps its value, but the type still
        // switches.
        const double factor = model
            ? model->GetOutsideSurfaceThermTransFactor(Surface, Index(static_cast<std::uint16_t>(id)))
            : ModelMissing;
        if (factor != ModelMissing) Cell(*Zone, Target)->Set_ValueDouble(factor);
        cell->Set_ValueDouble(Custom);
        cell->Set_Value("");
    };
    if (Slab)
        custom(tags::zone::ZonesSlabOnGradeIsolation, 1699, tags::zone::ZonesSlabOnGradeThermalFactor, estSoilFloor,
               GetSlabOnGradeIsolationIndex);
    if (Basement)
        custom(tags::zone::ZonesBasementWallIsolation, 1599, tags::zone::ZonesBasementWallThermalFactor, estUgWall,
               GetBasementWallIsolationIndex);
    if (NewAirPerOccupant) {
        // The flags are written as the text "1" and "0".
        Zone->Get_ZonesNewAirIsPerOccupant()->Set_Value("1");
        Zone->Get_ZonesNewAirIsPerSurface()->Set_Value("0");
    }
}
