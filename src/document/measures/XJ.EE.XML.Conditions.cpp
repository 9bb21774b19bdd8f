/*
 * Decides whether one catalogue condition holds between a reference node and a proposed node of
 * the building model, through EvaluateCondition's switch over the condition's compare kind. Cells
 * are read by tag through ReadCellNumber, ReadCellInteger and ReadCellBoolean, which give 0 or
 * false when the node or cell is missing, so an absent value compares like a zero. Kinds that need
 * more than two cells go to helpers over zones, HVAC systems, chillers, boilers, studies,
 * refrigerated counters and walk-in coolers. A few also consult the template catalogue or the
 * simulation project found through the root container host. NeedsRef and NeedsProp say which nodes
 * a kind reads, and an unknown kind throws.
 */
#include "XJ.EE.XML.Conditions.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "Plat.Exceptions.h"
#include "Plat.XmlBinding.h"
#include "TXJProject.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.XML.Basics.interfaces.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.kallib.h"

using plat::IntfCast;
using NodePtr = std::shared_ptr<plat::TXMLNode>;

// Rounds to two decimals, halves away from zero, working in long double: 0.126 gives 12.6 + 0.5 =
// 13.1, truncated to 13, so 0.13; -0.126 gives -13.1, truncated to -13, so -0.13.
double ConditionRound2(double X)
{
    long double v = static_cast<long double>(X) / 0.01L;
    v += X >= 0 ? 0.5L : -0.5L;
    return static_cast<double>(std::trunc(v) * 0.01L);
}

// Rounds a condition parameter to an int and throws ERangeError when the result leaves the int32
// range; a NaN also throws, because both comparisons are false for it. For example 2.5 gives 2 and
// 3.5 gives 4.
int ConditionRoundParam(double X)
{
    const double r = std::nearbyint(X);   // the default rounding mode: halves to the even neighbour
    if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
        throw plat::ERangeError("Erreur de vérification d'étendue");
    return static_cast<int>(r);
}

namespace {

// A null node yields a null cell, so every reader below tolerates a missing node.
NodePtr CellNode(const NodePtr& X, std::string_view Tag) { return X ? X->FindChildNode(Tag) : nullptr; }

}   // namespace

// Parses the cell's "ValueDouble" text with 0 as the default; a missing node or cell also gives 0.
double ReadCellNumber(const NodePtr& X, std::string_view Tag)
{
    auto cell = CellNode(X, Tag);
    return cell ? plat::XmlTextToDouble(cell->FindChildRef("ValueDouble").Text(), 0) : 0;
}

// A missing node or cell gives 0, the same default CellIntegerOrDefault is given.
int ReadCellInteger(const NodePtr& X, std::string_view Tag)
{
    auto cell = CellNode(X, Tag);
    return cell ? CellIntegerOrDefault(*cell, 0) : 0;
}

// The "Value" text as an integer (halves to even, none out of range) above 0.
bool ReadCellBoolean(const NodePtr& X, std::string_view Tag)
{
    auto cell = CellNode(X, Tag);
    if (!cell) return false;
    const double d = plat::XmlTextToDouble(cell->FindChildRef("Value").Text(), 0);
    // NaN and infinities are false; otherwise 0.4 and 0.5 round to 0 and are false, 0.6 and 1.5
    // round to 1 and 2 and are true, and negatives or values past the int32 maximum are false.
    if (!std::isfinite(d)) return false;
    const double r = std::nearbyint(d);
    return r > 0 && r <= std::numeric_limits<std::int32_t>::max();
}

namespace {

double Num(const NodePtr& X, TXmlTag Name) { return ReadCellNumber(X, Name); }
int Int(const NodePtr& X, TXmlTag Name) { return ReadCellInteger(X, Name); }
bool Bool(const NodePtr& X, TXmlTag Name) { return ReadCellBoolean(X, Name); }
// "ValueDouble" as it stands.
double Raw(const NodePtr& X, TXmlTag Name) { return ReadCellNumber(X, Name); }
// Keeps only the low 16 bits, so an integer with higher bits set compares by its lower half alone.
int Id16(const NodePtr& X, TXmlTag Name) { return ReadCellInteger(X, Name) & 0xFFFF; }

// Null when there is no root host, no template root or no measures on it.
IXMLMesuresContainerPtr TemplateCatalogue()
{
    IXJRootContainerHost* host = GetRootContainerHost();
    IXMLVocationContainerPtr templ = host ? host->TemplateRoot() : nullptr;
    return templ ? templ->Get_Mesures() : nullptr;
}

// Indexed by a choice minus 1570, for choices 1570 to 1581; mcBasementWallIsolation treats a
// smaller factor as the better one.
constexpr std::array<double, 12> BasementWallFactors = {1.94, 1.28, 0.99, 1.15, 0.75, 0.63,
                                                        0.56, 0.78, 1.3,  0.88, 0.79, 0.66};

// E(x): the effect of the first catalogue measure with a condition on the same raw "Field" whose After is x.
double CatalogueEffect(const std::string& Field, int X)
{
    // No catalogue, or no matching condition, gives an effect of 0, so an unknown choice compares
    // as 0. Entries and their conditions are scanned in list order and the first match wins.
    auto catalogue = TemplateCatalogue();
    if (!catalogue) return 0;
    auto list = catalogue->Get_Mesure();
    for (int i = 0; i < list->Count(); ++i) {
        auto item = list->Get_Item(i);
        auto conditions = item->Get_Condition();
        for (int j = 0; j < conditions->Count(); ++j) {
            auto c = conditions->Get_Item(j);
            if (c->Get_ElementIDAfter() == X && c->Get_Field() == Field) return item->Get_Effect();
        }
    }
    return 0;
}

// L(x): one less the lighting density left by the regulation of choice x.
double LightingFactor(int X)
{
    // Throws eKALException when no simulation project is open; X is narrowed to 16 bits before it
    // is converted to a regulation.
    IXJRootContainerHost* host = GetRootContainerHost();
    TXJProject* engine = host ? host->SimulationProject() : nullptr;
    if (!engine) throw eKALException("Aucun projet de simulation pour évaluer la régulation de l'éclairage.");
    return 1 -
        engine->GetComputedLightingDensity(1, 0, GetLightingRegulationFromID(static_cast<std::uint16_t>(X)), 100);
}

// Maps four choice IDs to recovery types, any other to hrtUndefined, and returns the simulation
// project's efficiency for that type; throws when no project is open.
double RecoveryEfficiency(int X)
{
    IXJRootContainerHost* host = GetRootContainerHost();
    TXJProject* engine = host ? host->SimulationProject() : nullptr;
    if (!engine) throw eKALException("Aucun projet de simulation pour évaluer la récupération de chaleur.");
    TXJHvacRecoveryType type = hrtUndefined;
    switch (X) {
    case 1161: type = hrtThermalWheel; break;
    case 1162: type = hrtCaloduc; break;
    case 1163: type = hrtPlateExchanger; break;
    case 1164: type = hrtWaterLoop; break;
    default: break;
    }
    return engine->GetRecoverySystemEfficiency(type);
}

// ---- Building-object kinds --------------------------------------------------------------------------------

bool CategoryHas(const IXMLZonePtr& Zone, const char* Option)
{
    auto category = Zone ? Zone->GetZoneCategory() : nullptr;
    return category && GetFlagBool(category->Get_Options(), Option);
}

// Visits each zone of the building; returning false from Visit stops the whole walk. A building
// without a "Zones" child is skipped, so that child is never created here. Index 0 of both the
// category list and each zone list is never visited.
template <class F>
void ForEachZone(const IXMLVocationPtr& Vocation, F&& Visit)
{
    if (!Vocation || !Vocation->FindChildNode("Zones")) return;
    auto categories = Vocation->Get_Zones()->Get_ZoneCategoryData();
    for (int c = 1; c < categories->Count(); ++c) {
        auto zones = categories->Get_Item(c)->Get_Data();
        for (int z = 1; z < zones->Count(); ++z)
            if (!Visit(zones->Get_Item(z))) return;
    }
}

// Null when the building has no "Zones" child; otherwise asks the zone data for a zone served by
// this system's id.
IXMLZonePtr FirstZoneOfCVC(const IXMLCVCPtr& System)
{
    auto building = System->GetVocation();
    if (!building || !building->FindChildNode("Zones")) return nullptr;
    return building->Get_Zones()->Get_ZoneCategoryData()->FindOtherZoneOfCVC(System->Get_Id(), std::string());
}

bool NoZoneOfCVCWithOption(const IXMLCVCPtr& System, const char* Option)
{
    bool none = true;
    const std::string id = System->Get_Id();
    // The lambda returns the current value of none, so the walk stops at the first zone of this
    // system whose category has the option.
    ForEachZone(System->GetVocation(), [&](const IXMLZonePtr& Zone) {
        if (Zone->Get_CVC() == id && CategoryHas(Zone, Option)) none = false;
        return none;
    });
    return none;
}

// True when the system serves no zone or its first zone's category lacks POOL; otherwise true only
// when the pool area reads exactly 0.
bool NotPoolPresent(const IXMLCVCPtr& System)
{
    auto zone = FirstZoneOfCVC(System);
    if (!zone || !CategoryHas(zone, "POOL")) return true;
    return Raw(zone, tags::zone::ZonesPoolArea) == 0;
}

// No zone gives false here, unlike NotPoolPresent. A category without CHILLED_COUNTER, no counter
// node or a total counter length of 0 or less gives true; otherwise true unless the
// dehumidification choice is 3201.
bool NotDessiccantSystemPresent(const IXMLCVCPtr& System)
{
    auto zone = FirstZoneOfCVC(System);
    if (!zone) return false;
    if (!CategoryHas(zone, "CHILLED_COUNTER")) return true;
    auto counters =
        std::dynamic_pointer_cast<IXMLZonesChilledCounters>(zone->FindChildNode(tags::zone::ZonesChilledCounters));
    if (!counters || counters->GetTotalCounterLength() <= 0) return true;
    return Int(counters, tags::zonesChilledCounters::ChilledCountersDehumidification) != 3201;
}

// Both sides must have a positive chiller count, or nothing counts as changed. Then any difference
// in capacity, count, type or priority counts. A changed condenser counts only when the proposed
// one is neither 1622 nor 1623.
bool ChillerChanged(const NodePtr& Ref, const NodePtr& Prop)
{
    if (Int(Ref, tags::refroidisseur::ChillersNumber) <= 0 || Int(Prop, tags::refroidisseur::ChillersNumber) <= 0)
        return false;
    if (Num(Prop, tags::refroidisseur::ChillerCapacity) != Num(Ref, tags::refroidisseur::ChillerCapacity)) return true;
    if (Int(Prop, tags::refroidisseur::ChillersNumber) != Int(Ref, tags::refroidisseur::ChillersNumber)) return true;
    if (Num(Prop, tags::refroidisseur::ChillersType) != Num(Ref, tags::refroidisseur::ChillersType)) return true;
    if (Int(Prop, tags::refroidisseur::ChillersPriority) != Int(Ref, tags::refroidisseur::ChillersPriority))
        return true;
    const int condenser = Int(Prop, tags::refroidisseur::ChillersCondenserType);
    if (condenser == Int(Ref, tags::refroidisseur::ChillersCondenserType)) return false;
    return condenser != 1622 && condenser != 1623;
}

bool IsElectric(const NodePtr& Zone)
{
    const int type = Int(Zone, tags::zone::ZonesCVCTerminalHeatingType);
    const int energy = Int(Zone, tags::zone::ZonesCVCTerminalHeatingEnergy);
    // A missing cell reads as 0, so a zone with no terminal type passes only through the perimeter
    // type test.
    return Int(Zone, tags::zone::ZonesCVCTerminalPerimHeatingType) == 1471 || type == 1442 ||
        (type == 1444 && energy == 1416) || (type != 0 && energy == 1411);
}

bool ThreeLamps(const NodePtr& Zone)
{
    using namespace tags::zone;
    // Each row pairs a tube kind's added reflectors with its final repartition; any row with both
    // positive makes the zone true.
    static constexpr TXmlTag Tubes[][2] = {{ZonesAddedReflectorOnT12, ZonesFinalT12Repartition},
                                           {ZonesAddedReflectorOnT8, ZonesFinalT8Repartition},
                                           {ZonesAddedReflectorOnT5, ZonesFinalT5Repartition}};
    for (const auto& [reflector, repartition] : Tubes)
        if (Raw(Zone, reflector) > 0 && Raw(Zone, repartition) > 0) return true;
    return false;
}

bool EfficiencyValue(const NodePtr& Ref, const NodePtr& Prop)
{
    // Both sides must have the service enabled, and efficiencies are compared at two decimals:
    // 0.804 against 0.806 gives 0.80 < 0.81, true; 0.801 against 0.804 both give 0.80, false.
    auto better = [&](TXmlTag Enabled, TXmlTag Efficiency) {
        return Bool(Ref, Enabled) && Bool(Prop, Enabled) &&
            ConditionRound2(Num(Ref, Efficiency)) < ConditionRound2(Num(Prop, Efficiency));
    };
    return better(tags::zone::ZonesCVCTerminalHeatingEnabled, tags::zone::ZonesCVCTerminalHeatingEfficiency) ||
        better(tags::zone::ZonesCVCTerminalCoolingEnabled, tags::zone::ZonesCVCTerminalCoolingEfficiency);
}

bool Rezoning(const IXMLZonePtr& Ref, const IXMLZonePtr& Prop)
{
    const std::string propCVC = Prop->Get_CVC();
    // No change of system, or a proposed zone with no system, is not a rezoning.
    if (Ref->Get_CVC() == propCVC || propCVC.empty()) return false;
    auto system = Prop->GetCVC();
    // True only when the proposed system resolves and has a companion system in the reference
    // zone's building.
    return system && FindCompanionCVC(system, Ref->GetVocation());
}

// The study's parent node as a building, or null when the study is null or its parent is not one.
IXMLVocationPtr BuildingOfStudy(const IXMLEtudeContainerPtr& Study)
{
    return Study ? std::dynamic_pointer_cast<IXMLVocation>(Study->ParentNode()) : nullptr;
}

bool HasGroundSourceHeatPump(const IXMLVocationPtr& Vocation)
{
    // A building without a "Chaudiere" child gives false, and the child is not created.
    return Vocation && Vocation->FindChildNode("Chaudiere") &&
        Vocation->Get_Chaudiere()->Get_Data()->HasGroundSourceHeatPump();
}

// HasHeatPumpZones of the building (a zone with water-loop heat-pump terminals), walked without adding the
// terminal cell to the zones that lack it.
bool HasHeatPumpTerminalZone(const IXMLVocationPtr& Vocation)
{
    bool found = false;
    ForEachZone(Vocation, [&](const IXMLZonePtr& Zone) {
        // Each zone overwrites found, but the walk stops as soon as it is true, so a match is
        // kept.
        found = Id16(Zone, tags::zone::ZonesCVCTerminalHeatingType) == 1442;
        return !found;
    });
    return found;
}

// A reference already on type 1631 with heat-pump terminal zones never counts. Otherwise the
// proposed building must have such zones, type 1631 and a geo type other than 1643.
bool HeatPumpsType(const IXMLEtudeContainerPtr& Ref, const IXMLEtudeContainerPtr& Prop)
{
    auto refBuilding = BuildingOfStudy(Ref);
    auto propBuilding = BuildingOfStudy(Prop);
    if (Int(Ref, tags::etude::HeatPumpsType) == 1631 && HasHeatPumpTerminalZone(refBuilding)) return false;
    if (!HasHeatPumpTerminalZone(propBuilding)) return false;
    return Int(Prop, tags::etude::HeatPumpsType) == 1631 && Int(Prop, tags::etude::GeoType) != 1643;
}

// The element's parent as a zone, or null when there is none or it is not a zone.
IXMLZonePtr ZoneOf(const NodePtr& Element)
{
    return Element ? std::dynamic_pointer_cast<IXMLZone>(Element->ParentNode()) : nullptr;
}

// A class's counter list, not created.
IXMLChilledCounterContainerDataPtr CounterList(const NodePtr& Class)
{
    // Null for a null class, a class without the counter node, or a "Data" child that is not
    // counter data.
    auto container = Class ? Class->FindChildNode(tags::chilledCounterType::ChilledCounter) : nullptr;
    return std::dynamic_pointer_cast<IXMLChilledCounterContainerData>(container ? container->FindChildNode("Data")
                                                                                : nullptr);
}

// The companion of a counter of Zone's class ClassTag: the counter of the same cabinet class in that class of
// the companion zone. Looked up without adding the companion's counters, class or list when they are missing.
IXMLChilledCounterPtr CompanionCounter(const IXMLZonePtr& Zone, const char* ClassTag, const NodePtr& Counter)
{
    auto companion = Zone ? FindCompanionZone(Zone) : nullptr;
    auto counters = companion ? companion->FindChildNode(tags::zone::ZonesChilledCounters) : nullptr;
    auto list = CounterList(counters ? counters->FindChildNode(ClassTag) : nullptr);
    if (!list) return nullptr;
    // Matches by the counter's cabinet class integer; a counter with no class cell matches class
    // 0.
    auto cabinet = Counter->FindChildNode(tags::chilledCounter::ChilledCounterClass);
    return list->FindCounterByClass(cabinet ? CellIntegerOrDefault(*cabinet, 0) : 0);
}

// Both classes exist. Walks from position 1, as the comparison always has.
bool CountersDiffer(const NodePtr& Ref, const NodePtr& Prop, const char* ClassTag)
{
    if (auto refList = CounterList(Ref)) {
        // Ref is the class node, its parent the zone's counters node, whose parent is the zone.
        const auto zone = ZoneOf(Ref->ParentNode());
        // A reference counter with no companion, or one differing in length, air flow, lighting
        // density or anti-condensation, is a change.
        for (int i = 1; i < refList->Count(); ++i) {
            auto counter = refList->Get_Item(i);
            auto companion = CompanionCounter(zone, ClassTag, counter);
            if (!companion) return true;
            for (TXmlTag tag : {tags::chilledCounter::ChilledCounterLength, tags::chilledCounter::ChilledCounterAirFlow,
                                tags::chilledCounter::ChilledCounterLightingDensity,
                                tags::chilledCounter::ChilledCounterAntiCondensation})
                if (Num(counter, tag) != Num(companion, tag)) return true;
        }
    }
    // Proposed counters are only checked for a companion, which catches counters that exist only
    // in the proposed zone.
    if (auto propList = CounterList(Prop)) {
        const auto zone = ZoneOf(Prop->ParentNode());
        for (int i = 1; i < propList->Count(); ++i)
            if (!CompanionCounter(zone, ClassTag, propList->Get_Item(i))) return true;
    }
    return false;
}

bool ChilledCounterChanged(const IXMLZonesChilledCountersPtr& Ref, const IXMLZonesChilledCountersPtr& Prop,
                           TXmlTag ClassTag)
{
    // Both zones must carry CHILLED_COUNTER, both class nodes must exist and the reference class
    // must hold a positive total length. Otherwise nothing counts as changed.
    if (!CategoryHas(ZoneOf(Ref), "CHILLED_COUNTER") || !CategoryHas(ZoneOf(Prop), "CHILLED_COUNTER")) return false;
    auto r = Ref->FindChildNode(ClassTag);
    auto p = Prop->FindChildNode(ClassTag);
    if (!r || !p) return false;
    auto refList = CounterList(r);
    if (!refList || refList->GetTotalLength() <= 0) return false;
    if (Int(r, tags::chilledCounterType::DefrostingType) != Int(p, tags::chilledCounterType::DefrostingType))
        return true;
    if (CountersDiffer(r, p, ClassTag)) return true;
    if (Int(r, tags::chilledCounterType::DefrostingControlType) !=
        Int(p, tags::chilledCounterType::DefrostingControlType))
        return true;
    if (Int(r, tags::chilledCounterType::AntiCondensationControlType) !=
        Int(p, tags::chilledCounterType::AntiCondensationControlType))
        return true;
    if (Num(r, tags::chilledCounterType::Efficiency) != Num(p, tags::chilledCounterType::Efficiency)) return true;
    if (Bool(r, tags::chilledCounterType::MechanicUnderCooling) !=
        Bool(p, tags::chilledCounterType::MechanicUnderCooling))
        return true;
    if (Bool(r, tags::chilledCounterType::CoolingLightingRegulation) !=
        Bool(p, tags::chilledCounterType::CoolingLightingRegulation))
        return true;
    if (Int(r, tags::chilledCounterType::CoolingRecoveryType) != Int(p, tags::chilledCounterType::CoolingRecoveryType))
        return true;
    // At this point both recovery types are equal, so the recovery value is compared only when
    // that shared type is 2505.
    return Int(r, tags::chilledCounterType::CoolingRecoveryType) == 2505 &&
        Raw(r, tags::chilledCounterType::CoolingRecoveryValue) !=
        Raw(p, tags::chilledCounterType::CoolingRecoveryValue);
}

bool WalkInCoolerChanged(const IXMLZonesWalkInCoolersPtr& Ref, const IXMLZonesWalkInCoolersPtr& Prop, TXmlTag ClassTag)
{
    // Gated like ChilledCounterChanged, except that the reference cooler area, not a counter
    // length, must be positive.
    if (!CategoryHas(ZoneOf(Ref), "WALK_IN_COOLER") || !CategoryHas(ZoneOf(Prop), "WALK_IN_COOLER")) return false;
    auto r = Ref->FindChildNode(ClassTag);
    auto p = Prop->FindChildNode(ClassTag);
    if (!r || !p) return false;
    if (Num(r, tags::walkInCoolerType::CoolerArea) <= 0) return false;
    if (Int(r, tags::walkInCoolerType::DefrostingType) != Int(p, tags::walkInCoolerType::DefrostingType)) return true;
    if (Int(r, tags::walkInCoolerType::DefrostingControlType) != Int(p, tags::walkInCoolerType::DefrostingControlType))
        return true;
    if (Num(r, tags::walkInCoolerType::Efficiency) != Num(p, tags::walkInCoolerType::Efficiency)) return true;
    if (Bool(r, tags::walkInCoolerType::MechanicUnderCooling) != Bool(p, tags::walkInCoolerType::MechanicUnderCooling))
        return true;
    if (Int(r, tags::walkInCoolerType::CoolingRecoveryType) != Int(p, tags::walkInCoolerType::CoolingRecoveryType))
        return true;
    if (Int(r, tags::walkInCoolerType::CoolingRecoveryType) == 2505 &&
        Raw(r, tags::walkInCoolerType::CoolingRecoveryValue) != Raw(p, tags::walkInCoolerType::CoolingRecoveryValue))
        return true;
    if (Num(r, tags::walkInCoolerType::CoolerAirFlow) != Num(p, tags::walkInCoolerType::CoolerAirFlow)) return true;
    if (Bool(r, tags::walkInCoolerType::CoolerLightingRegulation) !=
        Bool(p, tags::walkInCoolerType::CoolerLightingRegulation))
        return true;
    return Num(r, tags::walkInCoolerType::CoolerLighting) != Num(p, tags::walkInCoolerType::CoolerLighting);
}

bool OilOnAutonomousNetworkOnly(const NodePtr& Ref)
{
    IXMLEtudeContainerPtr study;
    IXMLVocationPtr building;
    // A zone, HVAC system or boiler leads to its building and a study is used directly; any other
    // node, including null, throws with its local name.
    if (auto zone = std::dynamic_pointer_cast<IXMLZone>(Ref))
        building = zone->GetVocation();
    else if (auto system = std::dynamic_pointer_cast<IXMLCVC>(Ref))
        building = system->GetVocation();
    else if (auto boiler = std::dynamic_pointer_cast<IXMLChaudiere>(Ref))
        building = boiler->GetVocation();
    else if (auto etude = std::dynamic_pointer_cast<IXMLEtudeContainer>(Ref))
        study = etude;
    else
        throw plat::Exception("Vocation.CompareAutonomousNetwork - Type de node non prévu : " +
                              (Ref ? Ref->LocalName() : std::string()));
    // A building's own "Etude" child wins. Without one, study stays null and the network reads 0,
    // which gives false.
    if (building && building->FindChildNode("Etude")) study = building->Get_Etude();
    // IsAutonomousNetwork of the study's cell, read without adding to it.
    const int network = ReadCellInteger(study, tags::etude::DistributionNetwork);
    return network == 17 || network == 18 || network == 19 || network == 20 || network == 22;
}

// Counts used groups only when the container's "Data" child is chiller or boiler data; anything
// else, or a null container, gives 0.
int CountUsed(const NodePtr& Container)
{
    if (!Container) return 0;
    auto data = Container->FindChildNode("Data");
    if (auto chillers = std::dynamic_pointer_cast<IXMLRefroidisseurDataContainer>(data))
        return chillers->CountUsedGroups();
    if (auto boilers = std::dynamic_pointer_cast<IXMLChaudiereDataContainer>(data)) return boilers->CountUsedGroups();
    return 0;
}

// Kinds listed here never read the reference node; every other kind, including any new one, needs
// it.
bool NeedsRef(TMeasureCompare Kind)
{
    switch (Kind) {
    case mcNotNull:
    case mcPropTrue:
    case mcDummy:
    case mcNotMesure:
    case mcIsUniqueCVC:
    case mcNotPoolPresent:
    case mcNotDessiccantSystemPresent:
    case mcCVCIsUsed:
    case mcNotZoneNoCo2:
    case mcNotZoneNoCentralCommand:
    case mcIsUniqueChiller:
    case mcChillerIsActive:
    case mcIsUniqueBoiler:
    case mcBoilerIsActive:
    case mcIsElectric:
    case mc3lamps:
    case mcLowFactBallast:
    case mcExtWallExist:
    case mcBoilersPresent:
    case mcChillersPresent: return false;
    default: return true;
    }
}
// Kinds listed here never read the proposed node. mcDummy and mcNotMesure appear in both lists, so
// they pass the early check even with both nodes null.
bool NeedsProp(TMeasureCompare Kind)
{
    switch (Kind) {
    case mcBitNotInExisting:
    case mcNotExTrue:
    case mcIsInProp:
    case mcIsNotInProp:
    case mcDummy:
    case mcNotMesure:
    case mcZoneHasOption:
    case mcNotZoneHasOption:
    case mcOilOnAutonomousNetworkOnly: return false;
    default: return true;
    }
}

}   // namespace

bool EvaluateCondition(const IXMLConditionPtr& Condition, const NodePtr& Ref, const NodePtr& Prop)
{
    const auto kind = Condition->Get_IntegerCompare();
    // Only the low seven bits are checked against mcDummy; a kind within that range that no case
    // handles reaches the throw at the end.
    if (static_cast<unsigned>(kind & 0x7F) > mcDummy)
        throw plat::Exception("Measures: Condition not found : " + Condition->Get_Compare());
    // A missing node that the kind needs makes the condition false before any cell is read.
    if ((NeedsRef(kind) && !Ref) || (NeedsProp(kind) && !Prop)) return false;

    // The cell the catalogue's condition names.
    const std::string field = Condition->Get_FieldName();
    auto fieldNumber = [&](const NodePtr& X) { return ReadCellNumber(X, field); };
    auto fieldInt = [&](const NodePtr& X) { return ReadCellInteger(X, field); };
    auto fieldBool = [&](const NodePtr& X) { return ReadCellBoolean(X, field); };
    // Kept as doubles: integer cells compared with them match only when the parameter has no
    // fraction.
    const double after = Condition->Get_ElementIDAfter();
    const double before = Condition->Get_ElementIDBefore();
    // Also stores both cell integers into A and B for the caller. With After 1163.0, a reference
    // of 1161 and a proposal of 1163 the gate passes, and the case then compares 1163's value
    // against 1161's.
    auto choiceGate = [&](int& A, int& B) {
        A = fieldInt(Ref);
        B = fieldInt(Prop);
        return B == ConditionRoundParam(after) && A != B;
    };
    int a = 0, b = 0;

    switch (kind) {
    // Compared at two decimals: 1.234 against 1.236 gives 1.23 < 1.24, true.
    case mcValue: return ConditionRound2(fieldNumber(Ref)) < ConditionRound2(fieldNumber(Prop));
    case mcInvValue: return ConditionRound2(fieldNumber(Prop)) < ConditionRound2(fieldNumber(Ref));
    case mcNotNull: return fieldNumber(Prop) != 0;
    case mcBit: {
        const unsigned mask = static_cast<unsigned>(ConditionRoundParam(after));
        // All mask bits must be set in the proposal and at least one missing in the reference:
        // with After 6, a proposal of 7 and a reference of 2, 7 & 6 is 6 and 2 & 6 is 2, so true.
        // A mask of 0 is always false.
        return mask != 0 && (static_cast<unsigned>(fieldInt(Prop)) & mask) == mask &&
            (static_cast<unsigned>(fieldInt(Ref)) & mask) != mask;
    }
    case mcBitNotInExisting: {
        const unsigned mask = static_cast<unsigned>(ConditionRoundParam(after));
        // Reads the reference alone: with mask 6, a reference of 4 gives 4 & 6 = 4, so true.
        return mask != 0 && (static_cast<unsigned>(fieldInt(Ref)) & mask) != mask;
    }
    case mcExact: return fieldInt(Ref) == before && fieldInt(Prop) == after;
    case mcIs: return fieldNumber(Prop) == after && fieldNumber(Ref) != fieldNumber(Prop);
    case mcBetter: return fieldNumber(Prop) == after && fieldNumber(Ref) < fieldNumber(Prop);
    case mcDiff:
    // Both kinds make the same integer comparison.
    case mcDiffSystem: return fieldInt(Ref) != fieldInt(Prop);
    case mcSameDouble: return fieldNumber(Ref) == fieldNumber(Prop);
    case mcPropTrue: return fieldBool(Prop);
    case mcNotExTrue: return !fieldBool(Ref);
    // These two kinds compare the reference cell with After and never read the proposal.
    case mcIsInProp: return fieldNumber(Ref) == after;
    case mcIsNotInProp: return fieldNumber(Ref) != after;
    case mcNotMesure: {
        // Checked here because neither NeedsRef nor NeedsProp covers this kind.
        if (!Ref || !Prop) return false;
        const int id = ConditionRoundParam(after);
        auto catalogue = TemplateCatalogue();
        auto other = catalogue ? catalogue->FindMesureItem(id) : nullptr;
        // A measure the catalogue lacks does not apply.
        return !other || !catalogue->EvaluateConditions(Ref, Prop, other);
    }
    case mcBasementWallIsolation: {
        a = fieldInt(Ref);
        b = fieldInt(Prop);
        // Choices outside 1570 to 1581 on either side give false. For example a reference of 1570
        // (1.94) and a proposal of 1574 (0.75) give true.
        if (a < 1570 || a > 1581 || b < 1570 || b > 1581) return false;
        return BasementWallFactors[b - 1570] < BasementWallFactors[a - 1570];
    }
    case mcEffect:
        return choiceGate(a, b) &&
            CatalogueEffect(Condition->Get_Field(), a) < CatalogueEffect(Condition->Get_Field(), b);
    case mcIntLightingRegulation: return choiceGate(a, b) && LightingFactor(b) > LightingFactor(a);
    case mcHVACRecoverySystem: return choiceGate(a, b) && RecoveryEfficiency(b) > RecoveryEfficiency(a);
    // True even with both nodes null.
    case mcDummy: return true;

    // HVAC systems.
    case mcIsUniqueCVC: return !FindCompanionCVC(IntfCast<IXMLCVC>(Prop));
    case mcCVCIsUsed: return IntfCast<IXMLCVC>(Prop)->GetDirectZoneCount() > 0;
    case mcNotPoolPresent: return NotPoolPresent(IntfCast<IXMLCVC>(Prop));
    case mcNotDessiccantSystemPresent: return NotDessiccantSystemPresent(IntfCast<IXMLCVC>(Prop));
    case mcNotZoneNoCo2: return NoZoneOfCVCWithOption(IntfCast<IXMLCVC>(Prop), "NO_CO2");
    case mcNotZoneNoCentralCommand: return NoZoneOfCVCWithOption(IntfCast<IXMLCVC>(Prop), "NO_CENTRAL_COMMAND");

    // Chiller and boiler groups.
    case mcIsUniqueChiller: {
        auto companion = FindCompanionRefroidisseur(IntfCast<IXMLRefroidisseur>(Prop));
        // A companion group with a count of 0 counts as absent.
        return !companion || Int(companion, tags::refroidisseur::ChillersNumber) == 0;
    }
    case mcIsUniqueBoiler: {
        auto companion = FindCompanionChaudiere(IntfCast<IXMLChaudiere>(Prop));
        return !companion || Int(companion, tags::chaudiere::BoilersNumber) == 0;
    }
    case mcChillerIsActive: return Int(IntfCast<IXMLRefroidisseur>(Prop), tags::refroidisseur::ChillersNumber) > 0;
    case mcBoilerIsActive: return Int(IntfCast<IXMLChaudiere>(Prop), tags::chaudiere::BoilersNumber) > 0;
    case mcChillerChanged: return ChillerChanged(IntfCast<IXMLRefroidisseur>(Ref), IntfCast<IXMLRefroidisseur>(Prop));

    // Zones.
    case mcIsElectric: return IsElectric(IntfCast<IXMLZone>(Prop));
    case mc3lamps: return ThreeLamps(IntfCast<IXMLZone>(Prop));
    case mcLowFactBallast: {
        auto zone = IntfCast<IXMLZone>(Prop);
        // Needs both the T8 low-factor ballasts and the T8 repartition to be positive.
        return Raw(zone, tags::zone::ZonesAddedLowFactBallastOnT8) > 0 &&
            Raw(zone, tags::zone::ZonesFinalT8Repartition) > 0;
    }
    case mcExtWallExist: {
        auto zone = IntfCast<IXMLZone>(Prop);
        for (TXmlTag tag : {tags::zone::ZonesWallAreaN, tags::zone::ZonesWallAreaS, tags::zone::ZonesWallAreaE,
                            tags::zone::ZonesWallAreW})
            if (Num(zone, tag) > 0) return true;
        return false;
    }
    case mcEfficiencyValue: return EfficiencyValue(IntfCast<IXMLZone>(Ref), IntfCast<IXMLZone>(Prop));
    case mcDiffCVCAPeripheral: {
        auto r = IntfCast<IXMLZone>(Ref);
        auto p = IntfCast<IXMLZone>(Prop);
        // Perimeter heating types are compared on their low 16 bits only.
        return Id16(r, tags::zone::ZonesCVCTerminalPerimHeatingType) !=
            Id16(p, tags::zone::ZonesCVCTerminalPerimHeatingType) ||
            Bool(r, tags::zone::ZonesCVCTerminalPerimRadiant) != Bool(p, tags::zone::ZonesCVCTerminalPerimRadiant);
    }
    case mcRezoning: return Rezoning(IntfCast<IXMLZone>(Ref), IntfCast<IXMLZone>(Prop));
    // The option name comes from the condition's text parameter and is tested on the reference
    // zone.
    case mcZoneHasOption: return CategoryHas(IntfCast<IXMLZone>(Ref), Condition->Get_TextParam().c_str());
    case mcNotZoneHasOption: return !CategoryHas(IntfCast<IXMLZone>(Ref), Condition->Get_TextParam().c_str());

    // Studies.
    case mcBoilersPresent: {
        auto building = BuildingOfStudy(IntfCast<IXMLEtudeContainer>(Prop));
        // The proposed study's building must have at least one used boiler group.
        return building && CountUsed(building->FindChildNode("Chaudiere")) > 0;
    }
    case mcChillersPresent: {
        auto building = BuildingOfStudy(IntfCast<IXMLEtudeContainer>(Prop));
        return building && CountUsed(building->FindChildNode("Refroidisseur")) > 0;
    }
    case mcNewBoilerHeatPump:
        // True only when the ground-source heat pump is new in the proposed building.
        return !HasGroundSourceHeatPump(BuildingOfStudy(IntfCast<IXMLEtudeContainer>(Ref))) &&
            HasGroundSourceHeatPump(BuildingOfStudy(IntfCast<IXMLEtudeContainer>(Prop)));
    case mcHeatPumpsType: return HeatPumpsType(IntfCast<IXMLEtudeContainer>(Ref), IntfCast<IXMLEtudeContainer>(Prop));

    // Refrigerated counters and walk-in coolers.
    case mcChilledCounterLow:
    case mcChilledCounterMid:
    case mcChilledCounterHigh: {
        static constexpr TXmlTag Classes[] = {tags::zonesChilledCounters::LowTempChilledCounter,
                                              tags::zonesChilledCounters::MidTempChilledCounter,
                                              tags::zonesChilledCounters::HighTempChilledCounter};
        // Indexing by kind minus mcChilledCounterLow needs the three kinds to be consecutive and
        // in Low, Mid, High order; reordering them would pick the wrong class or read past the
        // array.
        return ChilledCounterChanged(IntfCast<IXMLZonesChilledCounters>(Ref), IntfCast<IXMLZonesChilledCounters>(Prop),
                                     Classes[kind - mcChilledCounterLow]);
    }
    case mcWalkInCoolerLow:
    case mcWalkInCoolerMid:
        return WalkInCoolerChanged(IntfCast<IXMLZonesWalkInCoolers>(Ref), IntfCast<IXMLZonesWalkInCoolers>(Prop),
                                   kind == mcWalkInCoolerLow ? tags::zonesWalkInCoolers::LowTempWalkInCooler
                                                             : tags::zonesWalkInCoolers::MidTempWalkInCooler);
    case mcChilledCounterPresent:
        // Both sides must have counters served by a system.
        return IntfCast<IXMLZonesChilledCounters>(Ref)->CountersServedBySystem() &&
            IntfCast<IXMLZonesChilledCounters>(Prop)->CountersServedBySystem();
    case mcWalkInCoolerPresent:
        return IntfCast<IXMLZonesWalkInCoolers>(Ref)->CoolersServedBySystem() &&
            IntfCast<IXMLZonesWalkInCoolers>(Prop)->CoolersServedBySystem();
    // Reads only the reference node, which NeedsProp allows.
    case mcOilOnAutonomousNetworkOnly: return OilOnAutonomousNetworkOnly(Ref);
    }
    // Reached by a kind within the checked range that no case above handles.
    throw plat::Exception("Measures: Condition not found : " + Condition->Get_Compare());
}
