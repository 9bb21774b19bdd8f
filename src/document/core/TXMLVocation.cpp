/*
 * Implements one building variant over its XML element: typed reads and writes of its plain child
 * leaves, accessors for its child containers, and whole-building queries and updates that walk the
 * study, zones, HVAC systems, boiler and chiller groups and measures. Leaves are read with
 * FindChildValue and fallbacks of 0 or False, and written with SetChildValue. Containers are
 * fetched by tag with ChildAs, and RegisterChildClasses binds each of those tags to a class. The
 * loops start at position 1, so item 0 of each collection is never visited; in UpdateMeasureTotals
 * item 0 is a category's model measure. Several answers depend on the order of tests, notably
 * GetSimEngine and the fallbacks at the end of NeedsCoolingTower and UsesHotWater.
 */
#include "TXMLVocation.h"

#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "TXMLCVCContainer.h"
#include "TXMLChaudiereContainer.h"
#include "TXMLElementCoquille.h"
#include "TXMLEtudeContainer.h"
#include "TXMLPlenumContainer.h"
#include "TXMLRefroidisseurContainer.h"
#include "TXMLZoneCategoryContainer.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.Building.Defaults.h"
#include "XJ.EE.XML.Mesures.h"
#include "XJ.EE.XML.Records.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.XML.Vocation.Applicators.h"
#include "XJ.EE.XML.Vocation.Repair.h"
#include "XJ.EE.kallib.h"

using plat::IntfCast;
using plat::XmlClass;

namespace {

// Reads through FindChildValue, so a missing leaf is not created; 0 is passed as the fallback for
// a missing or non-integer value.
int IntOf(const plat::TXMLNode& Node, const char* Name) { return VarToIntegerDef(Node.FindChildValue(Name), 0); }
// Same as IntOf, with False as the fallback.
bool BoolOf(const plat::TXMLNode& Node, const char* Name) { return VarToBooleanDef(Node.FindChildValue(Name), false); }

// Calls F on every zone of every category, both from position 1, until F answers true.
template <class F>
bool AnyZone(IXMLVocation& Vocation, F f)
{
    // Item 0 of the categories and item 0 of each zone list are skipped. Callers that only want
    // the side effects return false from F, so that every zone is visited.
    auto categories = Vocation.Get_Zones()->Get_ZoneCategoryData();
    for (int c = 1; c < categories->Count(); ++c) {
        auto zones = categories->Get_Item(c)->Get_Data();
        for (int z = 1; z < zones->Count(); ++z)
            if (f(*zones->Get_Item(z))) return true;
    }
    return false;
}

}   // namespace

// Binds each child tag to the class its node is made as. The accessors below ask for those
// children by the same tags, so a tag renamed here must also be renamed there.
void TXMLVocation::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("Etude", XmlClass<TXMLEtudeContainer>());
    r.Add("Zones", XmlClass<TXMLZoneCategoryContainer>());
    r.Add("Plenums", XmlClass<TXMLPlenumContainer>());
    r.Add("CVC", XmlClass<TXMLCVCContainer>());
    r.Add("Chaudiere", XmlClass<TXMLChaudiereContainer>());
    r.Add("Refroidisseur", XmlClass<TXMLRefroidisseurContainer>());
    r.Add("Mesures", XmlClass<TXMLMesureCategoryContainer>());
    r.Add("Warnings", XmlClass<TXMLWarningContainer>());
    r.Add("MonthlyUsage", XmlClass<TXMLMonthlyUsageContainer>());
    r.Add("EnergyEndUsage", XmlClass<TXMLEnergyEndUsageContainer>());
    r.Add("VocationSummary", XmlClass<TXMLVocationSummary>());
    r.Add(tags::vocation::FromTulvo, XmlClass<TXMLElementCoquille>());
    r.Add(tags::vocation::TulvoDifferenceComment, XmlClass<TXMLElementCoquille>());
    r.Add("Simulations", XmlClass<TXMLDOVSimulations>());
    r.Add("HotWaterLoop", XmlClass<TXMLDOVHotWaterLoop>());
    r.Add("ChilledWaterLoop", XmlClass<TXMLDOVChilledWaterLoop>());
    r.Add("HPWaterLoop", XmlClass<TXMLDOVHPWaterLoop>());
}

int TXMLVocation::Get_Index() { return IntOf(*this, "Index"); }
int TXMLVocation::Get_NoSim() { return IntOf(*this, "NoSim"); }
bool TXMLVocation::Get_NoSimPEBC() { return BoolOf(*this, "NoSimPEBC"); }
bool TXMLVocation::Get_SimOk() { return BoolOf(*this, "SimOk"); }
bool TXMLVocation::Get_CanGenerateMeasures() { return BoolOf(*this, "CanGenerateMeasures"); }
std::string TXMLVocation::Get_DisplayName() { return TextOf(*this, "DisplayName"); }
std::string TXMLVocation::Get_DisplayNameEn() { return TextOf(*this, "DisplayNameEn"); }
std::string TXMLVocation::Get_ProjectTitle() { return TextOf(*this, "ProjectTitle"); }
IXMLEtudeContainerPtr TXMLVocation::Get_Etude() { return ChildAs<IXMLEtudeContainer>("Etude"); }
IXMLZoneCategoryContainerPtr TXMLVocation::Get_Zones() { return ChildAs<IXMLZoneCategoryContainer>("Zones"); }
IXMLPlenumContainerPtr TXMLVocation::Get_Plenums() { return ChildAs<IXMLPlenumContainer>("Plenums"); }
IXMLCVCContainerPtr TXMLVocation::Get_CVC() { return ChildAs<IXMLCVCContainer>("CVC"); }
IXMLChaudiereContainerPtr TXMLVocation::Get_Chaudiere() { return ChildAs<IXMLChaudiereContainer>("Chaudiere"); }
IXMLRefroidisseurContainerPtr TXMLVocation::Get_Refroidisseur()
{
    return ChildAs<IXMLRefroidisseurContainer>("Refroidisseur");
}
IXMLMesureCategoryContainerPtr TXMLVocation::Get_Mesures() { return ChildAs<IXMLMesureCategoryContainer>("Mesures"); }

bool TXMLVocation::IsProposed()
{
    // A vocation whose parent is not a vocation container has no position to judge by and counts
    // as proposed.
    auto root = std::dynamic_pointer_cast<IXMLVocationContainer>(ParentNode());
    if (!root) return true;
    // The item at index 0 of the container's VocationItem list is the one not proposed; every
    // other index is proposed.
    return root->Get_VocationItem()->IndexOf(*this) != 0;
}

int TXMLVocation::Get_AcceptedAdm() { return IntOf(*this, "AcceptedAdm"); }
int TXMLVocation::Get_AcceptedSuperAdm() { return IntOf(*this, "AcceptedSuperAdm"); }
IXMLWarningContainerPtr TXMLVocation::Get_Warnings() { return ChildAs<IXMLWarningContainer>("Warnings"); }
IXMLMonthlyUsageContainerPtr TXMLVocation::Get_MonthlyUsage()
{
    return ChildAs<IXMLMonthlyUsageContainer>("MonthlyUsage");
}
IXMLEnergyEndUsageContainerPtr TXMLVocation::Get_EnergyEndUsage()
{
    return ChildAs<IXMLEnergyEndUsageContainer>("EnergyEndUsage");
}
bool TXMLVocation::Get_NoBuilding() { return BoolOf(*this, "NoBuilding"); }

bool TXMLVocation::Get_Hide()
{
    // The host may be absent. In that case the stored flag alone decides.
    IXJRootContainerHost* host = GetRootContainerHost();
    if (host && host->ShowAllWarnings()) return false;
    return BoolOf(*this, "Hide");
}

IXMLVocationSummaryPtr TXMLVocation::Get_VocationSummary() { return ChildAs<IXMLVocationSummary>("VocationSummary"); }
bool TXMLVocation::Get_DerogOnly() { return BoolOf(*this, "DerogOnly"); }
bool TXMLVocation::Get_Obsolete() { return BoolOf(*this, "Obsolete"); }
bool TXMLVocation::Get_NoUpdate() { return BoolOf(*this, "NoUpdate"); }

int TXMLVocation::Get_ProjectKinds()
{
    // An absent leaf reads as 0 and so answers 3, as does any stored value other than 1 or 2, for
    // example 5.
    const int kinds = IntOf(*this, "ProjectKinds");
    return kinds == 1 || kinds == 2 ? kinds : 3;
}

bool TXMLVocation::Get_HousingUnits() { return BoolOf(*this, "HousingUnits"); }
bool TXMLVocation::Get_EEWizard() { return BoolOf(*this, "EEWizard"); }
bool TXMLVocation::Get_EE4() { return BoolOf(*this, "EE4"); }
IXMLElementCoquillePtr TXMLVocation::Get_FromTulvo() { return ChildAs<IXMLElementCoquille>(tags::vocation::FromTulvo); }
IXMLElementCoquillePtr TXMLVocation::Get_TulvoDifferenceComment()
{
    return ChildAs<IXMLElementCoquille>(tags::vocation::TulvoDifferenceComment);
}
IXMLDOVHotWaterLoopPtr TXMLVocation::Get_HotWaterLoop() { return ChildAs<IXMLDOVHotWaterLoop>("HotWaterLoop"); }
IXMLDOVChilledWaterLoopPtr TXMLVocation::Get_ChilledWaterLoop()
{
    return ChildAs<IXMLDOVChilledWaterLoop>("ChilledWaterLoop");
}
IXMLDOVHPWaterLoopPtr TXMLVocation::Get_HPWaterLoop() { return ChildAs<IXMLDOVHPWaterLoop>("HPWaterLoop"); }
IXMLDOVSimulationsPtr TXMLVocation::Get_Simulations() { return ChildAs<IXMLDOVSimulations>("Simulations"); }

void TXMLVocation::Set_Index(int Value) { SetChildValue("Index", Value); }
void TXMLVocation::Set_NoSim(int Value) { SetChildValue("NoSim", Value); }
// NoSimPEBC, DerogOnly, Obsolete, NoUpdate, EEWizard, EE4 and HousingUnits are written as
// integers, while SimOk, CanGenerateMeasures, NoBuilding and Hide are written as the text "1" or
// "0". The getters read all of them through BoolOf.
void TXMLVocation::Set_NoSimPEBC(bool Value) { SetChildValue("NoSimPEBC", Value ? 1 : 0); }
void TXMLVocation::Set_SimOk(bool Value) { SetChildValue("SimOk", std::string(Value ? "1" : "0")); }
void TXMLVocation::Set_CanGenerateMeasures(bool Value)
{
    SetChildValue("CanGenerateMeasures", std::string(Value ? "1" : "0"));
}
void TXMLVocation::Set_DisplayName(const std::string& Value) { SetChildValue("DisplayName", Value); }
void TXMLVocation::Set_DisplayNameEn(const std::string& Value) { SetChildValue("DisplayNameEn", Value); }
void TXMLVocation::Set_ProjectTitle(const std::string& Value) { SetChildValue("ProjectTitle", Value); }
void TXMLVocation::Set_AcceptedAdm(int Value) { SetChildValue("AcceptedAdm", Value); }
void TXMLVocation::Set_AcceptedSuperAdm(int Value) { SetChildValue("AcceptedSuperAdm", Value); }
void TXMLVocation::Set_NoBuilding(bool Value) { SetChildValue("NoBuilding", std::string(Value ? "1" : "0")); }
void TXMLVocation::Set_Hide(bool Value) { SetChildValue("Hide", std::string(Value ? "1" : "0")); }
void TXMLVocation::Set_DerogOnly(bool Value) { SetChildValue("DerogOnly", Value ? 1 : 0); }
void TXMLVocation::Set_Obsolete(bool Value) { SetChildValue("Obsolete", Value ? 1 : 0); }
void TXMLVocation::Set_NoUpdate(bool Value) { SetChildValue("NoUpdate", Value ? 1 : 0); }
void TXMLVocation::Set_ProjectKinds(int Value)
{
    // For any value other than 1 or 2, Null is written instead of the number, matching the getter,
    // which answers 3 for those values.
    if (Value == 1 || Value == 2)
        SetChildValue("ProjectKinds", Value);
    else
        SetChildValue("ProjectKinds", plat::Variant::Null());
}
void TXMLVocation::Set_HousingUnits(bool Value) { SetChildValue(tags::etude::HousingUnits, Value ? 1 : 0); }
void TXMLVocation::Set_EEWizard(bool Value) { SetChildValue("EEWizard", Value ? 1 : 0); }
void TXMLVocation::Set_EE4(bool Value) { SetChildValue("EE4", Value ? 1 : 0); }

bool TXMLVocation::HasHeatPumpZones()
{
    // True as soon as one zone has terminal heating type id 1442. A zone list holding only its
    // item 0 yields false.
    return AnyZone(*this, [](IXMLZone& z) { return CellAsId(z, tags::zone::ZonesCVCTerminalHeatingType) == 1442; });
}

bool TXMLVocation::HasHeatPumpType1630Loop()
{
    // The zone scan runs first; the study's heat pump type id is read only when some zone matches.
    return HasHeatPumpZones() && CellAsId(*Get_Etude(), tags::etude::HeatPumpsType) == 1630;
}

bool TXMLVocation::NeedsCoolingTower()
{
    auto chillers = Get_Refroidisseur()->Get_Data();
    // Chiller groups are read from position 1. A group counts only when its number of chillers is
    // above 0 and its condenser type id is 1621 or 1622.
    for (int i = 1; i < chillers->Count(); ++i) {
        auto group = chillers->Get_Item(i);
        const int condenser = CellAsId(*group, tags::refroidisseur::ChillersCondenserType);
        if (CellAsDouble(*group, tags::refroidisseur::ChillersNumber) > 0 && (condenser == 1621 || condenser == 1622))
            return true;
    }
    // With no chiller group matching, the answer falls back to the heat pump loop test.
    return HasHeatPumpType1630Loop();
}

bool TXMLVocation::UsesHotWater()
{
    auto systems = Get_CVC()->Get_Data();
    for (int i = 1; i < systems->Count(); ++i) {
        auto s = systems->Get_Item(i);
        // A system counts through its preheating only when preheating is enabled and its energy id
        // is 1033. Its central heating energy id of 1033 counts on its own.
        if ((CellAsBoolean(*s, tags::cvc::CVCCentralPreheatingEnabled) &&
             CellAsId(*s, tags::cvc::CVCCentralPreheatingEnergy) == 1033) ||
            CellAsId(*s, tags::cvc::CVCCentralHeatingEnergy) == 1033)
            return true;
    }
    // A zone whose terminal heating type is 1442 does not count through its heating energy, even
    // with energy id 1033. A perimeter heating type of 1470 counts whatever the terminal type.
    return AnyZone(*this, [](IXMLZone& z) {
        return (CellAsId(z, tags::zone::ZonesCVCTerminalHeatingType) != 1442 &&
                CellAsId(z, tags::zone::ZonesCVCTerminalHeatingEnergy) == 1033) ||
            CellAsId(z, tags::zone::ZonesCVCTerminalPerimHeatingType) == 1470;
    });
}

TXJSimEngine TXMLVocation::GetSimEngine()
{
    // The order decides ties. Wizard together with a New study gives seWizard before EE4 is looked
    // at. EE4 wins over Index 886. Wizard without New gives seManual. Example: EEWizard true, New
    // false, EE4 true gives seEE4.
    const bool wizard = Get_EEWizard();
    if (wizard && CellAsBoolean(*Get_Etude(), tags::etude::New)) return seWizard;
    if (Get_EE4()) return seEE4;
    if (Get_Index() == 886) return seIIE;
    if (wizard) return seManual;
    // Only when none of the flags above apply does NoSim choose: above 0 gives seManual, 0 or
    // below gives seKAL.
    return Get_NoSim() > 0 ? seManual : seKAL;
}

double TXMLVocation::GetEnergyForecastTotal()
{
    auto s = Get_Etude();
    // Sum of the four energy forecast cells of the study, with no conversion between them.
    return CellNumber(*s, tags::etude::EnergyForecastElectricity) +
        CellNumber(*s, tags::etude::EnergyForecastNaturalGas) + CellNumber(*s, tags::etude::EnergyForecastPropane) +
        CellNumber(*s, tags::etude::EnergyForecastMazout);
}

double TXMLVocation::GetTotalNetSaving()
{
    auto s = Get_Etude();
    // Sum of the study's four net saving cells, with no conversion between them.
    return CellNumber(*s, tags::etude::TotalNetElectricSaving) + CellNumber(*s, tags::etude::TotalNetGazSaving) +
        CellNumber(*s, tags::etude::TotalNetMazoutSaving) + CellNumber(*s, tags::etude::TotalNetPropaneSaving);
}

bool TXMLVocation::HasExploitationCategory()
{
    auto categories = Get_Zones()->Get_ZoneCategoryData();
    // Categories are read from position 1; the first one whose Options text carries the
    // EXPLOITATION flag ends the scan.
    for (int c = 1; c < categories->Count(); ++c)
        if (GetFlagBool(TextOf(*categories->Get_Item(c), "Options"), "EXPLOITATION")) return true;
    return false;
}

void TXMLVocation::RepairWaterLoops()
{
    // Each loop's set point cell is passed to RepairNumberCell with its own first number (180 for
    // hot water, 45 for chilled water) and the same pair 32 and 212.
    RepairNumberCell(*Get_HotWaterLoop()->Get_SetPoint(), true, 180, 32, 212);
    RepairNumberCell(*Get_ChilledWaterLoop()->Get_SetPoint(), true, 45, 32, 212);
}

void TXMLVocation::UpdateHotWaterSetPointDefault()
{
    auto boilers = Get_Chaudiere()->Get_Data();
    auto chillers = Get_Refroidisseur()->Get_Data();
    // Boiler items 2 and 3 and chiller items 1 and 2 are read below. With fewer items than that,
    // the method returns and the current default is left as it is.
    if (boilers->Count() < 4 || chillers->Count() < 3) return;
    bool flag = false;
    // Boiler item 1 is not examined. Item 2 or 3 qualifies when it holds more than 0 boilers and
    // its type id is 3803.
    for (int i : {2, 3}) {
        auto g = boilers->Get_Item(i);
        if (!flag && CellAsDouble(*g, tags::chaudiere::BoilersNumber) > 0 &&
            CellAsId(*g, tags::chaudiere::BoilersType) == 3803)
            flag = true;
    }
    // Chiller item 0 is not examined. Item 1 or 2 qualifies when it holds more than 0 chillers and
    // its condenser type id is 1622.
    for (int i : {1, 2}) {
        auto g = chillers->Get_Item(i);
        if (!flag && CellAsDouble(*g, tags::refroidisseur::ChillersNumber) > 0 &&
            CellAsId(*g, tags::refroidisseur::ChillersCondenserType) == 1622)
            flag = true;
    }
    // Only the default of the set point changes, never its value: 105 if any group qualified, 180
    // otherwise.
    Get_HotWaterLoop()->Get_SetPoint()->Set_DefaultValueDouble(flag ? 105 : 180);
}

// The applicators: rows of data run by one walker.
#define XJ_APPLICATOR_BODY_Z(Name) \
    ApplicatorResult TXMLVocation::Name(double Pct) { return RunApplicator(*this, ap##Name, Pct); }
// For each name listed by XJ_VOCATION_APPLICATORS, the Z form defines a method taking only a
// percentage, and the H form defines one that also takes a system type. Both pass the matching
// ap-prefixed row to RunApplicator.
#define XJ_APPLICATOR_BODY_H(Name) \
    ApplicatorResult TXMLVocation::Name(int SystemType, double Pct) \
    { \
        return RunApplicator(*this, ap##Name, Pct, SystemType); \
    }
// Expands to one method body for every applicator declared in the class through the same list.
XJ_VOCATION_APPLICATORS(XJ_APPLICATOR_BODY_Z, XJ_APPLICATOR_BODY_H)
#undef XJ_APPLICATOR_BODY_Z
#undef XJ_APPLICATOR_BODY_H

bool TXMLVocation::UsesChilledWater()
{
    // A system counts only if it is central and its cooling system id is not 0.
    auto systems = Get_CVC()->Get_Data();
    for (int i = 1; i < systems->Count(); ++i) {
        auto s = systems->Get_Item(i);
        if (s->IsCentralSystem() && CellAsId(*s, tags::cvc::CVCCentralCoolingSystem) != 0) return true;
    }
    // A zone counts when terminal cooling is enabled and its terminal heating energy id is 1033.
    return AnyZone(*this, [](IXMLZone& z) {
        return CellAsBoolean(z, tags::zone::ZonesCVCTerminalCoolingEnabled) &&
            CellAsId(z, tags::zone::ZonesCVCTerminalHeatingEnergy) == 1033;
    });
}
bool TXMLVocation::IsAllElectric()
{
    // The checks stop at the first failure: the study's DHW energy id must be 1001 before the HVAC
    // systems, then the boiler groups, then the zones are consulted.
    return CellAsId(*Get_Etude(), tags::etude::DHWEnergy) == 1001 && Get_CVC()->Get_Data()->IsAllElectric() &&
        Get_Chaudiere()->Get_Data()->IsAllElectric() &&
        Get_Zones()->Get_ZoneCategoryData()->AllZonesElectricOrHotWater();
}
void TXMLVocation::ConvertToCustomValues(bool Windows, bool Slab, bool Basement, bool NewAirPerOccupant)
{
    AnyZone(*this, [&](IXMLZone& z) {
        // shared_from_this gives the zone as a shared pointer, which the conversion takes.
        ConvertZoneToCustomValues(IntfCast<IXMLZone>(z.shared_from_this()), Windows, Slab, Basement, NewAirPerOccupant);
        return false;
    });
}
// The control options back to their reference settings: the study's, every zone's, every system's.
void TXMLVocation::ResetToDefaults()
{
    // The study is reset first, then each zone from position 1, then each system from position 1.
    Get_Etude()->ResetRegulationOptions();
    AnyZone(*this, [](IXMLZone& z) {
        ResetToReferenceValues(IntfCast<IXMLZone>(z.shared_from_this()));
        return false;
    });
    auto systems = Get_CVC()->Get_Data();
    // System item 0 is not reset.
    for (int i = 1; i < systems->Count(); ++i) ResetRegulation(systems->Get_Item(i));
}
void TXMLVocation::UpdateMeasureTotals()
{
    // The six running sums start at 0, so a document with no counted measures writes 0 into every
    // total.
    double installation = 0, equipment = 0, electricity = 0, gas = 0, propane = 0, oil = 0;
    auto add = [&](IXMLMesure& m) {
        // ValueAsDouble(0) makes an empty measure cell add nothing.
        installation += m.Get_InstallationCostsEE()->ValueAsDouble(0);
        equipment += m.Get_EquipmentCostsEE()->ValueAsDouble(0);
        electricity += m.Get_ElectricityR()->ValueAsDouble(0);
        gas += m.Get_NaturalGasR()->ValueAsDouble(0);
        propane += m.Get_PropaneR()->ValueAsDouble(0);
        oil += m.Get_MazoutR()->ValueAsDouble(0);
    };
    auto categories = Get_Mesures()->Get_MesureCategoryData();
    for (int c = 1; c < categories->Count(); ++c) {
        auto measures = categories->Get_Item(c)->Get_Data();
        // An empty category is skipped before item 0 is asked for.
        if (measures->Count() == 0) continue;
        // An automatic category counts once, through its model measure.
        if (auto model = measures->Get_Item(0); model->IsAutomatic()) {
            add(*model);
            continue;
        }
        // For a category that is not automatic, its model measure at item 0 is left out of the
        // sums.
        for (int m = 1; m < measures->Count(); ++m) add(*measures->Get_Item(m));
    }
    auto study = Get_Etude();
    auto set = [&](TXmlTag tag, double value) {
        // Writes through the class's virtual SetValueAsDouble, so a typed cell's own override of
        // that setter runs.
        std::dynamic_pointer_cast<TXMLElementCoquille>(CellOf(*study, tag))->SetValueAsDouble(value);
    };
    set(tags::etude::EEMesureInstallationCosts, installation);
    set(tags::etude::EEMesureEquipmentCosts, equipment);
    set(tags::etude::EEMesureTotalCosts,
        installation + equipment + CellAsDouble(*study, tags::etude::EEMesureOtherCosts));
    // Example with costs: installation 1000, equipment 500 and other costs 200 give a total of
    // 1700.
    const std::pair<TXmlTag, double> energies[] = {{tags::etude::EEnergyElectricityR, electricity},
                                                   {tags::etude::EEnergyNaturalGasR, gas},
                                                   {tags::etude::EEnergyPropaneR, propane},
                                                   {tags::etude::EEnergyMazoutR, oil}};
    for (const auto& [tag, sum] : energies) set(tag, sum);
    // Only when the study is not New is the second value set. Example: 1234.5 is multiplied by 3.6
    // to give 4444.2, which is rounded to 4444.
    if (!CellAsBoolean(*study, tags::etude::New))
        for (const auto& [tag, sum] : energies)   // kWh to MJ
            std::dynamic_pointer_cast<TXMLElementCoquille>(CellOf(*study, tag))
                ->SetPEBCValueAsDouble(plat::RoundTo(sum * 3.6, 0));
}
