/*
 * Rules that keep a system's heating, preheating and humidifier energies, their efficiencies and
 * its heat recovery consistent, plus queries on a zone's terminal and terminal energy. Each cell
 * finds its system or zone as its parent through Owner, then reaches the other cells by tag or
 * getter. When an energy changes, its efficiency is taken from another cell on the same energy, or
 * else from the model's default, and the fuel is then harmonized. When an efficiency changes, the
 * new value is copied raw to the other efficiencies whose energy is in the same code group, before
 * the cell stores its own value. Changing a system's type reapplies the default pressures and
 * intake and unassigns every zone from that system.
 */
#include "TXMLEC_CVC.h"

#include <memory>
#include <optional>

#include "IXJProjectContainer.h"
#include "TXJKALApplication.h"
#include "TXJProject.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.XML.Building.Defaults.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.kallib.h"

namespace {

// The element holding a cell, as the interface asked; none outside the document's usual shape.
template <class I>
std::shared_ptr<I> Owner(const plat::TXMLNode& Cell)
{
    // Null when there is no parent or the parent is not an I, so the rules below still store the
    // value but skip their effects on other cells.
    return std::dynamic_pointer_cast<I>(Cell.ParentNode());
}

// The system a zone is assigned to: the one of its variant whose "Id" is the zone's "CVC".
IXMLCVCPtr SystemOfZone(IXMLZone& Zone)
{
    // A zone with no CVC id, or with no variant, has no system; otherwise the search is by system
    // Id within the zone's own variant.
    const std::string id = Zone.Get_CVC();
    if (id.empty()) return nullptr;
    IXMLVocationPtr v = Zone.GetVocation();
    return v ? v->Get_CVC()->Get_Data()->FindSystemById(id) : nullptr;
}

// Two groups of system-type ids, used by TerminalAllowed.
bool InSetB(int Type) { return IntInArray(Type, {1221, 1222, 2005}); }
bool InSetC(int Type) { return IntInArray(Type, {1214, 1216, 2003}); }

bool IsFuelGroup(int Id) { return Id >= 1412 && Id <= 1414; }

// Every zone of the system's variant assigned to it is taken off it (and off the system's zone lists).
void DetachZonesFromSystem(IXMLCVC& System)
{
    const std::string id = System.Get_Id();
    IXMLVocationPtr v = System.GetVocation();
    // Nothing is unassigned when the system has no Id or no variant.
    if (!id.empty() && v) v->Get_Zones()->Get_ZoneCategoryData()->UnassignCVC(id);
}

}   // namespace

IXMLEC_DistributionNetworkPtr OpenProjectDistributionNetwork()
{
    // The utility section forwards to the open project's reference study; without one there is no network.
    if (!KALApplicationExists() || !KALApplication().Project()) return nullptr;
    IXMLVocationContainerPtr root = KALApplication().Project()->XMLRoot();
    // Item 0 must exist, but the network is then read through Get_Project, not from that item.
    if (!root || !root->Get_VocationItem()->Get_Item(0)) return nullptr;
    return root->Get_Project()->Get_Velta()->Get_DistributionNetwork();
}

// ---- System type and cooling system ------------------------------------------------------------------------

void TXMLEC_CVC_SystemType::SetValueAsDouble(double X)
{
    // Rewriting the same type returns at once, so zones stay assigned and the defaults are not
    // reapplied.
    if (X == ValueAsDouble(-1)) return;
    TXMLElementCoquille::SetValueAsDouble(X);
    if (auto system = Owner<IXMLCVC>(*this)) {
        // Defaults are applied after the new type is stored, so they use it; every zone assigned
        // to the system is unassigned afterwards.
        ApplyDefaultPressuresAndIntake(system);
        DetachZonesFromSystem(*system);
    }
}

void TXMLEC_CVC_COOLING_SYSTEM::SetValueAsDouble(double X)
{
    // There is no equality check here, so every write, even of the same value, reapplies the
    // defaults.
    TXMLElementCoquille::SetValueAsDouble(X);
    if (auto system = Owner<IXMLCVC>(*this)) ApplyDefaultPressuresAndIntake(system);
}

// ---- Energies ------------------------------------------------------------------------------------------------

void TXMLEC_CVC_Energy::SetValueAsDouble(double X)
{
    const TEnergyKind& k = EnergyKind();
    const int n = RoundToInt32(X);
    // An unchanged energy stores nothing and leaves its efficiency untouched; an empty cell reads
    // as the kind's empty default.
    if (n == ValueAsInteger(k.Empty)) return;
    auto system = Owner<IXMLCVC>(*this);
    // Outside a system the energy is simply stored.
    if (!system) {
        TXMLElementCoquille::SetValueAsDouble(X);
        return;
    }
    double value = 0, second = 0;
    IXMLElementCoquillePtr found;
    // The search runs before the store, looking for another cell already on energy n. For gas or
    // propane with no match, a cell on the other of the two is accepted.
    if (!FindEfficiencyOfEnergy(system, n, value, second, found) && (n == k.Gas || n == k.Propane))
        FindEfficiencyOfEnergy(system, n == k.Gas ? k.Propane : k.Gas, value, second, found);
    TXMLElementCoquille::SetValueAsDouble(X);
    auto own = CellOf(*system, k.Efficiency);
    if (n == k.Electricity) own->Set_Modified(false);
    if (found) {
        // A match supplies its default, value and modified flag. The value is written raw, so the
        // efficiency's own copying rule does not run.
        own->Set_DefaultValueDouble(found->Get_DefaultValueDouble());
        own->Set_ValueDoubleNoMod(found->Get_ValueDouble());
        own->Set_Modified(found->Get_Modified());
    } else {
        // With no match, the efficiency keeps its value but is marked unmodified.
        own->Set_Modified(false);
        // Without a model value the efficiency keeps no default rather than -100 %.
        if (const std::optional<double> d = TryDefaultEfficiencyOfEnergy(system, n)) own->Set_DefaultValueDouble(*d);
    }
    // Runs last, with the stored energy and the efficiency's final value. The second value starts
    // at 0 and holds whatever the search left in it.
    HarmonizeFuel(system, k.Kind, n, own->ValueAsDouble(0), second);
}

// Each list holds ids from both the heating and the humidifier tables below, so one test serves
// all three energy cells.
bool TXMLEC_CVC_Energy::IsElectric() { return IntInArray(ValueAsInteger(0), {1090, 1030}); }
bool TXMLEC_CVC_Energy::IsGasOrPropane() { return IntInArray(ValueAsInteger(0), {1092, 1093, 1031, 1032}); }

const TXMLEC_CVC_Energy::TEnergyKind& TXMLEC_CVC_HEATING_ENERGY::EnergyKind() const
{
    // Heating and preheating use the same energy ids and differ only in efficiency tag and final
    // number; the humidifier has ids of its own.
    static const TEnergyKind k{0, 1031, 1032, 1030, tags::cvc::CVCCentralHeatingEfficiency, 1};
    return k;
}
const TXMLEC_CVC_Energy::TEnergyKind& TXMLEC_CVC_PREHEATING_ENERGY::EnergyKind() const
{
    static const TEnergyKind k{0, 1031, 1032, 1030, tags::cvc::CVCCentralPreheatingEfficiency, 0};
    return k;
}
const TXMLEC_CVC_Energy::TEnergyKind& TXMLEC_CVC_HUMIDIFIER_ENERGY::EnergyKind() const
{
    static const TEnergyKind k{-1, 1092, 1093, 1090, tags::cvc::CVCCentralAirHumidifierEfficiency, 2};
    return k;
}

// ---- Efficiencies --------------------------------------------------------------------------------------------

void TXMLEC_CVC_EfficiencyBase::CopyToSameFuel(double X, bool Second)
{
    auto system = Owner<IXMLCVC>(*this);
    if (!system) return;
    const TEfficiencyKind& k = EfficiencyKind();
    const int own = CellOf(*system, k.OwnEnergy)->ValueAsInteger(0);
    // Read before SetValueAsDouble stores X, so the copies receive this cell's modified state from
    // before the write.
    const bool modified = Get_Modified();
    for (int i = 0; i < 2; ++i) {
        // Only efficiencies whose energy is in the same code group as this cell's own energy
        // receive the value; the two other cells are checked independently.
        if (!IsSameCodeGroup(own, CellOf(*system, k.OtherEnergy[i])->ValueAsInteger(0))) continue;
        auto other = CellOf(*system, k.OtherEfficiency[i]);
        if (Second) {
            // Both writes are raw, so the receiving cell's own copying rule does not run and
            // copies cannot bounce back. The second pair gets the value only, while the primary
            // pair also gets the flag.
            other->Set_PEBCValueDoubleNoMod(X);
        } else {
            other->Set_ValueDoubleNoMod(X);
            other->Set_Modified(modified);
        }
    }
}

void TXMLEC_CVC_EfficiencyBase::SetValueAsDouble(double X)
{
    // Copying comes before the store; an unchanged value does neither.
    if (X == Get_ValueDouble()) return;
    CopyToSameFuel(X, false);
    TXMLElementCoquille::SetValueAsDouble(X);
}

void TXMLEC_CVC_EfficiencyBase::SetPEBCValueAsDouble(double X)
{
    if (X == Get_PEBCValueDouble()) return;
    CopyToSameFuel(X, true);
    TXMLElementCoquille::SetPEBCValueAsDouble(X);
}

const TXMLEC_CVC_EfficiencyBase::TEfficiencyKind& TXMLEC_CVC_HEATING_EFFICIENCY::EfficiencyKind() const
{
    // The other-energy tags and the other-efficiency tags are paired by index, and each table
    // lists the two cells other than its own.
    static const TEfficiencyKind k{
        tags::cvc::CVCCentralHeatingEnergy,
        {tags::cvc::CVCCentralPreheatingEnergy, tags::cvc::CVCCentralAirHumidifierEnergy},
        {tags::cvc::CVCCentralPreheatingEfficiency, tags::cvc::CVCCentralAirHumidifierEfficiency}};
    return k;
}
const TXMLEC_CVC_EfficiencyBase::TEfficiencyKind& TXMLEC_CVC_PREHEATING_EFFICIENCY::EfficiencyKind() const
{
    static const TEfficiencyKind k{
        tags::cvc::CVCCentralPreheatingEnergy,
        {tags::cvc::CVCCentralHeatingEnergy, tags::cvc::CVCCentralAirHumidifierEnergy},
        {tags::cvc::CVCCentralHeatingEfficiency, tags::cvc::CVCCentralAirHumidifierEfficiency}};
    return k;
}
const TXMLEC_CVC_EfficiencyBase::TEfficiencyKind& TXMLEC_CVC_HUMIDIFIER_EFFICIENCY::EfficiencyKind() const
{
    static const TEfficiencyKind k{tags::cvc::CVCCentralAirHumidifierEnergy,
                                   {tags::cvc::CVCCentralHeatingEnergy, tags::cvc::CVCCentralPreheatingEnergy},
                                   {tags::cvc::CVCCentralHeatingEfficiency, tags::cvc::CVCCentralPreheatingEfficiency}};
    return k;
}

bool TXMLEC_CVC_HEATING_EFFICIENCY::IsHeatPump()
{
    auto system = Owner<IXMLCVC>(*this);
    // True only when the owning system's heating energy is 1034.
    return system && CellOf(*system, tags::cvc::CVCCentralHeatingEnergy)->ValueAsInteger(0) == 1034;
}

// ---- Heat recovery -------------------------------------------------------------------------------------------

void TXMLEC_CVC_AIR_HEAT_RECOVERY_TYPE::SetValueAsDouble(double X)
{
    TXMLElementCoquille::SetValueAsDouble(X);
    auto system = Owner<IXMLCVC>(*this);
    TXJProject* model = DefaultsModel();
    if (!system || !model) return;
    const double e =
        model->GetRecoverySystemEfficiency(GetRecoveryTypeFromID(static_cast<std::uint16_t>(RoundToInt32(X))));
    // Only the default is set, scaled by 100, so a model value of 0.65 becomes 65. The current
    // efficiency value stays as it is, and a missing model value leaves the default unchanged too.
    if (e != ModelMissing) system->Get_CVCCentralAirHeatRecoveryEfficiency()->Set_DefaultValueDouble(e * 100);
}

// ---- Zone terminals ------------------------------------------------------------------------------------------

bool TXMLEC_CVCA_TERMINAL::TerminalAllowed()
{
    auto zone = Owner<IXMLZone>(*this);
    IXMLCVCPtr system = zone ? SystemOfZone(*zone) : nullptr;
    // A cell not under a zone, or a zone with no system, allows any terminal.
    if (!system) return true;
    const int type = system->Get_SystemType()->ValueAsInteger(0);
    // Types in set C allow a terminal only when the zone's IsIndirectCVC is nonzero, types in set
    // B never do, and all other types always do.
    if (InSetC(type) && zone->Get_IsIndirectCVC() == 0) return false;
    return !InSetB(type);
}

// HasTerminal and HasTerminalType apply the same test: any nonzero id.
bool TXMLEC_CVCA_TERMINAL::HasTerminal() { return ValueAsInteger(0) != 0; }
bool TXMLEC_CVCA_TERMINAL::IsTerminal1442Or1444Or1445() { return IntInArray(ValueAsInteger(0), {1442, 1444, 1445}); }
bool TXMLEC_CVCA_TERMINAL::HasTerminalType() { return ValueAsInteger(0) != 0; }
bool TXMLEC_CVCA_TERMINAL::IsTerminal1445() { return ValueAsInteger(0) == 1445; }

bool TXMLEC_CVCA_TERMINAL::IsTerminal1442Or1444With1416()
{
    const int id = ValueAsInteger(0);
    // 1442 qualifies on its own; 1444 qualifies only when the zone's terminal heating energy is
    // 1416.
    if (id == 1442) return true;
    auto zone = Owner<IXMLZone>(*this);
    return id == 1444 && zone && zone->Get_ZonesCVCTerminalHeatingEnergy()->ValueAsInteger(0) == 1416;
}

bool TXMLEC_CVCA_TERMINAL::IsTerminal1442Or1444() { return IntInArray(ValueAsInteger(0), {1442, 1444}); }

bool TXMLEC_CVCA_TERMINAL::IsStandaloneTerminal()
{
    auto zone = Owner<IXMLZone>(*this);
    // A terminal from 1442 to 1445 counts as standalone only when there is no zone or the zone has
    // no system.
    return (!zone || !SystemOfZone(*zone)) && IntInArray(ValueAsInteger(0), {1442, 1443, 1444, 1445});
}

namespace {

bool ZoneHasTerminal(const plat::TXMLNode& Cell)
{
    auto zone = Owner<IXMLZone>(Cell);
    // A terminal heating type of 0 means no terminal, so the energy queries below answer false.
    return zone && zone->Get_ZonesCVCTerminalHeatingType()->ValueAsInteger(0) != 0;
}

}   // namespace

void TXMLEC_CVCA_TERMINAL_ENERGY::SetValueAsDouble(double X)
{
    const int n = RoundToInt32(X);
    const int old = ValueAsInteger(0);
    // Rewriting the same energy does nothing.
    if (n == old) return;
    TXMLElementCoquille::SetValueAsDouble(X);
    // Only a move into or out of the 1412 to 1414 group resets the efficiency's modified flag:
    // 1411 to 1413 resets it, while 1412 to 1414 does not.
    if (IsFuelGroup(n) != IsFuelGroup(old))
        if (auto zone = Owner<IXMLZone>(*this)) zone->Get_ZonesCVCTerminalHeatingEfficiency()->Set_Modified(false);
}

bool TXMLEC_CVCA_TERMINAL_ENERGY::IsEnergy1411() { return ZoneHasTerminal(*this) && ValueAsDouble(0) == 1411; }

bool TXMLEC_CVCA_TERMINAL_ENERGY::IsEnergy1412To1414()
{
    return ZoneHasTerminal(*this) && IsFuelGroup(ValueAsInteger(0));
}

bool TXMLEC_CVCA_TERMINAL_ENERGY::IsEnergy1414OnAutonomousNetwork()
{
    // Requires a terminal and energy 1414; the answer is false unless an open project has a
    // distribution network that reports itself autonomous.
    if (!ZoneHasTerminal(*this) || ValueAsInteger(0) != 1414) return false;
    IXMLEC_DistributionNetworkPtr network = OpenProjectDistributionNetwork();
    return network && network->IsAutonomousNetwork();
}
