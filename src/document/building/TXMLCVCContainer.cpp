/*
 * Implements the HVAC system element and the list that holds the systems. A system describes
 * itself through integer cells whose low 16 bits are ids. Those ids decide its class (undefined,
 * poly- or monozone, packaged, variable volume). The regulation settings come from the regulation
 * child for regulation types and from the system's own cells otherwise. The zones it serves are
 * found by walking the zone categories of its vocation and are cached in a direct and an indirect
 * list, built lazily. Delete and rename act on the companion system as well. The list keeps item 0
 * as the model that new systems are cloned from, and every loop over systems starts at 1.
 */
#include "TXMLCVCContainer.h"

#include <algorithm>

#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
#include "Plat.UIServices.h"
#include "TFrm_NewHVACDlg.h"
#include "TXMLCVCDuct.h"
#include "TXMLEC_CVC.h"
#include "TXMLEC_CVC_Regulation.h"
#include "TXMLZone.h"
#include "TXMLZoneCategoryContainer.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.Building.Defaults.h"
#include "XJ.EE.XML.Building.Repair.h"
#include "XJ.EE.XML.Vocation.Consts.h"
#include "XJ.EE.kallib.h"
#include "XJ.Localization.h"

namespace {

// Most systems in a reference list. A list whose model is in a non-reference variant allows twice
// as many (see CanAddSystem). Item 0 is not counted.
constexpr int MaxSystems = 9999;

// Equal only at the same length. Only A..Z are folded, so other bytes, accented ones included,
// must match exactly. HasSameZones uses it to compare zone ids.
bool SameAsciiTextNoCase(const std::string& A, const std::string& B)
{
    if (A.size() != B.size()) return false;
    for (std::size_t i = 0; i < A.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(A[i]) != lower(B[i])) return false;
    }
    return true;
}

bool AskYesNo(const std::string& Question)
{
    // True only for a Yes answer; any other result of the dialog counts as No.
    return FrameMessageDlg(Question, plat::mtConfirmation, {plat::mbYes, plat::mbNo}, 0) == plat::mrYes;
}

// Only the first "%s" of the localized text is replaced. A text without one comes back unchanged,
// without the name.
std::string WithName(const TXJCaption& Format, const std::string& Name)
{
    std::string text = GetLocalizer().GetRessString(&Format);
    const auto at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, Name);
    return text;
}

// The zone's node pointer, so that ForgetZone can compare zones by identity rather than by id.
const plat::TXMLNode* AsNode(const IXMLZonePtr& Zone) { return Zone.get(); }

}   // namespace

void TXMLCVC::RegisterChildClasses(plat::TXMLRegistrations& r) const { XJ_CVC_TAGS(XJ_TAG_REG) }

// ---- Cells read without adding anything --------------------------------------------------------------------

int TXMLCVC::CellInt(TXmlTag Tag) { return CellIntOf(*this, Tag, 0); }
// The low 16 bits of the cell integer. For example, 67542 (65536 + 2006) gives 2006. A missing
// cell gives 0.
int TXMLCVC::CellId(TXmlTag Tag) { return CellInt(Tag) & 0xFFFF; }
// 0 when there is no SystemType cell. IsUndefined tests the whole integer, while this keeps only
// the low 16 bits.
int TXMLCVC::TypeId() { return CellId(tags::cvc::SystemType); }
bool TXMLCVC::CellBool(TXmlTag Tag)
{
    // False when the cell is missing or its "Value" child does not convert to a boolean.
    auto cell = FindChildNode(Tag);
    return cell && VarToBooleanDef(cell->FindChildValue("Value"), false);
}

IXMLZoneCategoryDataContainerPtr TXMLCVC::Categories()
{
    // Callers treat a null result as a system with no zones to walk.
    auto vocation = GetVocation();
    return ZoneCategoriesOf(vocation.get());
}

// ---- Classification ------------------------------------------------------------------------------------------

bool TXMLCVC::IsUndefined() { return CellInt(tags::cvc::SystemType) == 0; }
bool TXMLCVC::IsPolyzone() { return IsPolyzoneSystemType(TypeId()); }
// Every defined system that is not polyzone is monozone, make-up-air and indirect types included.
bool TXMLCVC::IsMonozone() { return !IsUndefined() && !IsPolyzone(); }
bool TXMLCVC::IsMakeUpAir() { return IsMakeUpAirSystemType(TypeId()); }
bool TXMLCVC::IsIndirect() { return IsIndirectSystemType(TypeId()); }
bool TXMLCVC::IsDualDuct() { return IsDualDuctSystemType(TypeId()); }
bool TXMLCVC::IsMakeUpAirOrIndirect() { return IsMakeUpAir() || IsIndirect(); }
// Also true when there is no cooling cell, since a missing cell reads as id 0.
bool TXMLCVC::IsNotDirectExpansion() { return CellId(tags::cvc::CVCCentralCoolingSystem) != 1; }
bool TXMLCVC::IsNotType2006() { return TypeId() != 2006; }
// Type 0 and the six types that IsPackaged always counts as packaged are the non-central ones.
bool TXMLCVC::IsCentralSystem() { return !IntInArray(TypeId(), {0, 1211, 1213, 1214, 1217, 1218, 1223}); }
int TXMLCVC::GetVariableFlowFanCurve()
{
    // The raw fan-curve cell id, so it does not go through the regulation child as GetFanCurve
    // does. It is 0 for non-polyzone and make-up-air systems.
    return IsPolyzone() && !IsMakeUpAir() ? CellId(tags::cvc::CVCCentralVentilationFanCurve) : 0;
}

bool TXMLCVC::IsPackaged()
{
    if (IsUndefined()) return false;
    const int type = TypeId();
    // The first set is packaged outright. The second set is packaged only without cooling id 2 and
    // without any preheating energy. For example, type 2003 with cooling id 1 and preheating id 0
    // is packaged, while the same type with any preheating energy is built-up.
    if (IntInArray(type, {1211, 1213, 1214, 1217, 1218, 1223})) return true;
    return IntInArray(type, {2001, 2002, 2003, 2004, 2006}) && CellId(tags::cvc::CVCCentralCoolingSystem) != 2 &&
        CellId(tags::cvc::CVCCentralPreheatingEnergy) == 0;
}

bool TXMLCVC::IsBuiltUp() { return !IsUndefined() && !IsPackaged(); }
bool TXMLCVC::IsVariableVolume()
{
    // Reads the fan-curve cell even for regulation types, whose fan curve GetFanCurve reads from
    // the regulation child.
    return IsPolyzone() && !IsMakeUpAir() && CellId(tags::cvc::CVCCentralVentilationFanCurve) != 0;
}
// A make-up-air or monozone system is always constant volume here, since IsVariableVolume requires
// a non-make-up-air polyzone.
bool TXMLCVC::IsConstantVolume() { return !IsUndefined() && !IsVariableVolume(); }

bool TXMLCVC::HasPreheating() { return CellId(tags::cvc::CVCCentralPreheatingEnergy) != 0; }
bool TXMLCVC::HasCooling() { return CellId(tags::cvc::CVCCentralCoolingSystem) != 0; }
bool TXMLCVC::HasHumidifier() { return CellId(tags::cvc::CVCCentralAirHumidifierEnergy) != 0; }
bool TXMLCVC::HasHeatRecovery()
{
    // Enabled with any recovery type but 1166. A missing type cell reads as 0 and so counts as
    // present.
    return CellBool(tags::cvc::CVCCentralAirHeatRecoveryEnabled) &&
        CellId(tags::cvc::CVCCentralAirHeatRecoveryType) != 1166;
}

bool TXMLCVC::IsElectric()
{
    // Compares whole cell integers, not their low 16 bits. The heating energy must be one of the
    // pair. Preheating and humidifier energies are checked only when their component is enabled.
    if (!IntInArray(CellInt(tags::cvc::CVCCentralHeatingEnergy), {1030, 1033})) return false;
    if (CellBool(tags::cvc::CVCCentralPreheatingEnabled) &&
        !IntInArray(CellInt(tags::cvc::CVCCentralPreheatingEnergy), {1030, 1033}))
        return false;
    if (CellBool(tags::cvc::CVCCentralAirHumidifierEnabled) &&
        !IntInArray(CellInt(tags::cvc::CVCCentralAirHumidifierEnergy), {1090, 1091}))
        return false;
    return true;
}

bool TXMLCVC::AreEnergiesCompatible()
{
    // The three energies whether their component is enabled or not.
    const int humidifier = CellInt(tags::cvc::CVCCentralAirHumidifierEnergy);
    const int preheating = CellInt(tags::cvc::CVCCentralPreheatingEnergy);
    const int heating = CellInt(tags::cvc::CVCCentralHeatingEnergy);
    // False only when one energy of the first group and one of the second are both present. For
    // example, heating 1031 together with humidifier 1093 gives false.
    const bool gas = humidifier == 1092 || preheating == 1031 || heating == 1031;
    const bool propane = humidifier == 1093 || preheating == 1032 || heating == 1032;
    return !(gas && propane);
}

// ---- Effective regulation --------------------------------------------------------------------------------------

TXJVentilatorCurveType TXMLCVC::GetFanCurve()
{
    // Regulation types take the curve type from the regulation child. Other types map the cell id
    // through GetFanCurveFromID.
    if (!IsPolyzone() || IsMakeUpAir()) return vcUndefined;
    if (IsRegulationSystemType(TypeId()))
        return static_cast<TXJVentilatorCurveType>(Get_CVCCentralRegulation()->Get_FanCurveType());
    return GetFanCurveFromID(static_cast<std::uint16_t>(CellId(tags::cvc::CVCCentralVentilationFanCurve)));
}

bool TXMLCVC::GetCentralizedControl()
{
    // Only regulation types have this option, read as bit 11 of the regulation child; every other
    // type answers false.
    if (IsIndirect() || IsMakeUpAir() || !IsRegulationSystemType(TypeId())) return false;
    return Get_CVCCentralRegulation()->Get_OptionBit11();
}

bool TXMLCVC::IsSetPointResetOn()
{
    // Indirect and make-up-air systems never have a reset, whatever their cells hold.
    if (IsIndirect() || IsMakeUpAir()) return false;
    if (IsRegulationSystemType(TypeId())) return Get_CVCCentralRegulation()->Get_SetPointReset();
    return CellBool(tags::cvc::CVCCentralVentilationSetPointReset);
}

TXJOutsideAirControlType TXMLCVC::GetOutsideAirControl()
{
    // Indirect and make-up-air systems always report a fixed outside-air control.
    if (IsIndirect() || IsMakeUpAir()) return oacFixed;
    if (IsRegulationSystemType(TypeId()))
        return static_cast<TXJOutsideAirControlType>(Get_CVCCentralRegulation()->Get_OutsideAirControl());
    return GetOutsideAirControlFromID(static_cast<std::uint16_t>(CellId(tags::cvc::CVCCentralOutsideAirControl)));
}

TXJInputAirTemperatureMode TXMLCVC::GetInputAirTemperatureMode()
{
    // Any non-polyzone system reports iatmUndefined, which GetDescription shows as undefined.
    if (!IsPolyzone()) return iatmUndefined;
    if (IsRegulationSystemType(TypeId()))
        return static_cast<TXJInputAirTemperatureMode>(Get_CVCCentralRegulation()->Get_InputAirTemperatureMode());
    return GetInputAirTemperatureModeFromID(
        static_cast<std::uint16_t>(CellId(tags::cvc::CVCCentralInputAirTemperatureMode)));
}

bool TXMLCVC::GetCO2Sensor()
{
    // The order of the tests matters. A non-regulation type reads its own cell even when it is
    // indirect or make-up air. A regulation type answers false for those two kinds before the
    // regulation child is read.
    if (!IsRegulationSystemType(TypeId())) return CellBool(tags::cvc::CVCCentralOutSideAirCO2Sensor);
    if (IsIndirect() || IsMakeUpAir()) return false;
    return Get_CVCCentralRegulation()->Get_CO2Sensor();
}

// ---- Texts -----------------------------------------------------------------------------------------------------

std::string TXMLCVC::GetDescription()
{
    auto text = [this](TXmlTag Tag) {
        // A missing cell, or one that is not an IXMLElementCoquille, contributes an empty text.
        auto cell = std::dynamic_pointer_cast<IXMLElementCoquille>(FindChildNode(Tag));
        return cell ? cell->ValueAsString("") : std::string();
    };
    // Built from the same effective getters that HasSameConfiguration compares, so two systems
    // with the same configuration give the same lines.
    std::string d = "Type : " + text(tags::cvc::SystemType) + "\n";
    if (HasPreheating()) d += "Préchauffage : " + text(tags::cvc::CVCCentralPreheatingEnergy) + "\n";
    d += "Chauffage : " + text(tags::cvc::CVCCentralHeatingEnergy) + "\n";
    if (HasCooling()) d += "Refroidissement présent\n";
    if (HasHeatRecovery()) d += "Récupérateur présent\n";
    if (HasHumidifier()) d += "Humidificateur présent\n";
    // The default branch also covers every non-polyzone system.
    switch (GetInputAirTemperatureMode()) {
    case iatmConstant: d += "Température d'alimentation : constante\n"; break;
    case iatmSeason: d += "Température d'alimentation : Ajustement saisonnier\n"; break;
    case iatmSpaces: d += "Température d'alimentation : selon les températures des zones\n"; break;
    default: d += "Température d'alimentation : Indéfini\n"; break;
    }
    if (GetCO2Sensor()) d += "Sonde CO2 présent\n";
    if (IsSetPointResetOn()) d += "remise au point de consigne présent\n";
    switch (GetOutsideAirControl()) {
    case oacFixed: d += "Cycle économiseur : constant\n"; break;
    case oacTemp: d += "Cycle économiseur : selon température\n"; break;
    case oacEnthalpy: d += "Cycle économiseur : sonde enthalpique\n"; break;
    default: d += "Cycle économiseur : Indéfini\n"; break;
    }
    if (IsVariableVolume()) d += "Débit Variable\n";
    return d;
}

// Examples: a polyzone, packaged, variable-volume, indirect system gives "PZ-MB-Var-Ind". A
// make-up-air system always ends its volume part with "-Con", since IsVariableVolume excludes
// make-up air.
std::string SystemCodeOf(IXMLCVC& System)
{
    if (System.IsUndefined()) return "Non défini";
    std::string code = System.IsPolyzone() ? "PZ" : "MZ";
    if (System.IsMakeUpAir()) code += "Air";
    code += System.IsPackaged() ? "-MB" : "-Assem";
    code += System.IsVariableVolume() ? "-Var" : "-Con";
    if (System.IsIndirect()) code += "-Ind";
    if (System.IsDualDuct()) code += "-DDuct";
    return code;
}

std::string TXMLCVC::UpdateSystemCode()
{
    const std::string code = SystemCodeOf(*this);
    // The code becomes the display name, replacing any name given by the user. A system in a
    // vocation gives its companion the same name.
    Set_DisplayName(code);
    // shared_from_this requires the system to be owned by a shared pointer when this is called.
    auto self = std::dynamic_pointer_cast<IXMLCVC>(shared_from_this());
    if (GetVocation())
        if (auto companion = FindCompanionCVC(self)) companion->Set_DisplayName(code);
    return code;
}

bool TXMLCVC::HasSameConfiguration(IXMLCVC& Other)
{
    // Other's ids are read from its cells, so Other need not be a TXMLCVC.
    auto id = [](IXMLCVC& S, TXmlTag Tag) { return CellIntOf(S, Tag, 0) & 0xFFFF; };
    // Zones are not compared here (see HasSameZones). Cooling, recovery and humidifier count only
    // as present or not, whatever their energy or type.
    if (TypeId() != id(Other, tags::cvc::SystemType)) return false;
    if (HasPreheating() != Other.HasPreheating()) return false;
    if (CellId(tags::cvc::CVCCentralPreheatingEnergy) != id(Other, tags::cvc::CVCCentralPreheatingEnergy)) return false;
    if (CellId(tags::cvc::CVCCentralHeatingEnergy) != id(Other, tags::cvc::CVCCentralHeatingEnergy)) return false;
    if (HasCooling() != Other.HasCooling()) return false;
    if (HasHeatRecovery() != Other.HasHeatRecovery()) return false;
    if (HasHumidifier() != Other.HasHumidifier()) return false;
    if (GetInputAirTemperatureMode() != Other.GetInputAirTemperatureMode()) return false;
    if (GetCO2Sensor() != Other.GetCO2Sensor()) return false;
    if (IsSetPointResetOn() != Other.IsSetPointResetOn()) return false;
    if (GetOutsideAirControl() != Other.GetOutsideAirControl()) return false;
    return IsVariableVolume() == Other.IsVariableVolume();
}

// ---- Zones served ----------------------------------------------------------------------------------------------

int TXMLCVC::GetDirectZoneCount()
{
    auto categories = Categories();
    if (!categories) return 0;
    const std::string id = Get_Id();
    int n = 0;
    // The callback answers false so that the walk goes on through every zone. A true answer would
    // stop it (see IsUsedByOtherZone).
    WalkZones(*categories, [&](IXMLZoneContainer&, const IXMLZonePtr& z) {
        if (ZoneSystemId(*z) == id && !IsIndirectlyServed(*z)) ++n;
        return false;
    });
    return n;
}

int TXMLCVC::GetIndirectZoneCount()
{
    auto categories = Categories();
    if (!categories) return 0;
    const std::string id = Get_Id();
    int n = 0;
    WalkZones(*categories, [&](IXMLZoneContainer&, const IXMLZonePtr& z) {
        if (ZoneSystemId(*z) == id && IsIndirectlyServed(*z)) ++n;
        return false;
    });
    return n;
}

// The lists are marked built even when there are no categories. EnsureZoneLists therefore does not
// retry, and the lists stay empty until the next refresh.
void TXMLCVC::RefreshZoneLists()
{
    FDirectZoneList.clear();
    FIndirectZoneList.clear();
    FZoneListsBuilt = true;
    auto categories = Categories();
    if (!categories) return;
    const std::string id = Get_Id();
    WalkZones(*categories, [&](IXMLZoneContainer&, const IXMLZonePtr& z) {
        // AddZone skips a zone whose id is already listed, so a zone reached twice appears once.
        if (ZoneSystemId(*z) == id) AddZone(IsIndirectlyServed(*z) ? FIndirectZoneList : FDirectZoneList, z);
        return false;
    });
}

TXJServedZones::TXJServedZones(IXMLZoneCategoryDataContainer& Categories)
{
    // A single walk that groups every zone under its system id, in walk order, with its indirect
    // flag. Systems then read their share without walking again.
    WalkZones(Categories, [&](IXMLZoneContainer&, const IXMLZonePtr& z) {
        BySystem[ZoneSystemId(*z)].push_back({z, IsIndirectlyServed(*z)});
        return false;
    });
}

const std::vector<TXJServedZones::Entry>& TXJServedZones::Of(const std::string& SystemId) const
{
    // An unknown id gets this shared empty vector, so the returned reference stays valid after the
    // call.
    static const std::vector<Entry> None;
    const auto it = BySystem.find(SystemId);
    return it == BySystem.end() ? None : it->second;
}

int TXMLCVC::CountServedZones(const TXJServedZones& Served, bool Indirect)
{
    int n = 0;
    // The flag comparison adds 1 for a match and 0 otherwise.
    for (const auto& entry : Served.Of(Get_Id())) n += entry.Indirect == Indirect;
    return n;
}

void TXMLCVC::RefreshZoneLists(const TXJServedZones& Served)
{
    FDirectZoneList.clear();
    FIndirectZoneList.clear();
    FZoneListsBuilt = true;
    // Gives the same lists as the walking overload, but from the shared map.
    for (const auto& entry : Served.Of(Get_Id()))
        AddZone(entry.Indirect ? FIndirectZoneList : FDirectZoneList, entry.Zone);
}

void TXMLCVC::EnsureZoneLists()
{
    // Built once. After that, only the Add/Remove methods, ForgetZone, Detached and explicit
    // refreshes change the lists.
    if (!FZoneListsBuilt) RefreshZoneLists();
}

void TXMLCVC::AddZone(std::vector<IXMLZonePtr>& List, const IXMLZonePtr& Zone)
{
    // Duplicates are detected by exact id comparison, unlike the ASCII case-folding used by
    // HasSameZones.
    const std::string id = Zone->Get_Id();
    for (const auto& entry : List)
        if (entry->Get_Id() == id) return;
    List.push_back(Zone);
    // Only TXMLZone instances are told which system lists them.
    if (auto* zone = dynamic_cast<TXMLZone*>(Zone.get())) zone->SetListingSystem(shared_from_this());
}

// Removes only the first zone with the same id. Swapping with the last entry keeps removal cheap
// but changes the order of the list.
void TXMLCVC::RemoveZone(std::vector<IXMLZonePtr>& List, const IXMLZonePtr& Zone)
{
    const std::string id = Zone->Get_Id();
    for (auto& entry : List)
        if (entry->Get_Id() == id) {
            entry = List.back();
            List.pop_back();
            return;
        }
}

void TXMLCVC::AddDirectZone(const IXMLZonePtr& Zone)
{
    // The list is built before it is changed. Otherwise the first later EnsureZoneLists would
    // rebuild it and drop this addition.
    EnsureZoneLists();
    AddZone(FDirectZoneList, Zone);
}
void TXMLCVC::AddIndirectZone(const IXMLZonePtr& Zone)
{
    EnsureZoneLists();
    AddZone(FIndirectZoneList, Zone);
}
void TXMLCVC::RemoveDirectZone(const IXMLZonePtr& Zone)
{
    EnsureZoneLists();
    RemoveZone(FDirectZoneList, Zone);
}
void TXMLCVC::RemoveIndirectZone(const IXMLZonePtr& Zone)
{
    EnsureZoneLists();
    RemoveZone(FIndirectZoneList, Zone);
}

// Removes every entry holding this exact node, from both lists. After a swap the index is not
// advanced, so the entry moved in is tested too.
void TXMLCVC::ForgetZone(const plat::TXMLNode* Zone)
{
    for (auto* list : {&FDirectZoneList, &FIndirectZoneList})
        for (std::size_t i = 0; i < list->size();)
            if (AsNode((*list)[i]) == Zone) {
                (*list)[i] = list->back();
                list->pop_back();
            } else {
                ++i;
            }
}

void TXMLCVC::Detached()
{
    // The built flag is kept, so the lists stay empty until RefreshZoneLists runs again.
    FDirectZoneList.clear();
    FIndirectZoneList.clear();
}

IXMLZonePtr TXMLCVC::GetDirectZone(int Index)
{
    EnsureZoneLists();
    // An index outside 0..size-1 throws ERangeError, with the index in the message.
    if (Index < 0 || Index >= static_cast<int>(FDirectZoneList.size()))
        throw plat::ERangeError("Indice de zone hors limites (" + plat::IntToStr(Index) + ")");
    return FDirectZoneList[static_cast<std::size_t>(Index)];
}

IXMLZonePtr TXMLCVC::GetIndirectZone(int Index)
{
    EnsureZoneLists();
    if (Index < 0 || Index >= static_cast<int>(FIndirectZoneList.size()))
        throw plat::ERangeError("Indice de zone hors limites (" + plat::IntToStr(Index) + ")");
    return FIndirectZoneList[static_cast<std::size_t>(Index)];
}

double TXMLCVC::GetAirFlowPerArea()
{
    auto categories = Categories();
    double area = 0;
    if (categories) {
        const std::string id = Get_Id();
        WalkZones(*categories, [&](IXMLZoneContainer&, const IXMLZonePtr& z) {
            // Sums the area of every zone of this system, direct and indirect alike.
            if (ZoneSystemId(*z) == id) area += CellNumberOf(*z, tags::zone::ZonesArea, 0);
            return false;
        });
    }
    // A zero or negative total area gives 0 rather than a division.
    if (area <= 0) return 0;
    // Rounded to two decimals. For example, a flow of 1234.5 over 1000 of area gives 1.2345, which
    // becomes 1.23.
    return plat::SimpleRoundTo(CellNumberOf(*this, tags::cvc::CVCCentralAirFlowRate, 0) / area, -2);
}

bool TXMLCVC::IsUsedByOtherZone(const IXMLZonePtr& Zone)
{
    auto categories = Categories();
    if (!categories) return false;
    const std::string id = Get_Id();
    // The zone is skipped by node identity, not by id.
    const plat::TXMLNode* skip = Zone.get();
    return WalkZones(*categories, [&](IXMLZoneContainer&, const IXMLZonePtr& z) {
               return z.get() != skip && ZoneSystemId(*z) == id;
           }) != nullptr;
}

bool TXMLCVC::HasSameZones(IXMLCVC& Other)
{
    const int direct = GetDirectZoneCount();
    // The counts come from walks over the zones and are compared before any list is read.
    if (Other.GetDirectZoneCount() != direct || Other.GetIndirectZoneCount() != GetIndirectZoneCount()) return false;
    EnsureZoneLists();
    // Lists and counts agree after a refresh; no read goes past either list when they do not.
    const int mine = std::min(direct, static_cast<int>(FDirectZoneList.size()));
    auto* other = dynamic_cast<TXMLCVC*>(&Other);
    // An Other that is not a TXMLCVC never has the same zones.
    if (!other) return false;
    other->EnsureZoneLists();
    const int theirs = std::min(direct, static_cast<int>(other->FDirectZoneList.size()));
    // Only direct zones are matched, each of this system's ids against Other's list with ASCII
    // case ignored. Indirect zones are compared only by count.
    for (int i = 0; i < mine; ++i) {
        const std::string id = FDirectZoneList[static_cast<std::size_t>(i)]->Get_Id();
        bool found = false;
        for (int j = 0; j < theirs && !found; ++j)
            found = SameAsciiTextNoCase(other->FDirectZoneList[static_cast<std::size_t>(j)]->Get_Id(), id);
        if (!found) return false;
    }
    return true;
}

bool TXMLCVC::ServesOnlyExploitationZones()
{
    const int direct = GetDirectZoneCount();
    const int indirect = GetIndirectZoneCount();
    // A system serving no zone answers false.
    if (direct == 0 && indirect == 0) return false;
    EnsureZoneLists();
    // A zone without a category counts as a non-exploitation zone.
    auto exploitation = [](const IXMLZonePtr& z) {
        auto category = z->GetZoneCategory();
        return category && category->Get_EXPLOITATION();
    };
    const int d = std::min(direct, static_cast<int>(FDirectZoneList.size()));
    for (int i = 0; i < d; ++i)
        if (!exploitation(FDirectZoneList[static_cast<std::size_t>(i)])) return false;
    const int n = std::min(indirect, static_cast<int>(FIndirectZoneList.size()));
    for (int i = 0; i < n; ++i)
        if (!exploitation(FIndirectZoneList[static_cast<std::size_t>(i)])) return false;
    return true;
}

bool TXMLCVC::HasModifiedStaticPressure()
{
    auto self = std::dynamic_pointer_cast<IXMLCVC>(shared_from_this());
    // The pressure cell must differ exactly from the default for this system, with 0 when the cell
    // is missing.
    return CellNumberOf(*this, tags::cvc::CVCCentralStaticPressure, 0) != GetDefaultStaticPressure(self, 0) &&
        ServesOnlyExploitationZones();
}

// ---- Counters ----------------------------------------------------------------------------------------------------

int TXMLCVC::IncAssigned()
{
    // The assignment counters grow without limit. The Dec methods stop at 0.
    const int n = Get_IsAssigned() + 1;
    Set_IsAssigned(n);
    return n;
}
int TXMLCVC::DecAssigned()
{
    const int n = std::max(0, Get_IsAssigned() - 1);
    Set_IsAssigned(n);
    return n;
}
int TXMLCVC::IncIndirectAssigned()
{
    const int n = Get_IsIndirectAssigned() + 1;
    Set_IsIndirectAssigned(n);
    return n;
}
int TXMLCVC::DecIndirectAssigned()
{
    const int n = std::max(0, Get_IsIndirectAssigned() - 1);
    Set_IsIndirectAssigned(n);
    return n;
}

// ---- Life-cycle ------------------------------------------------------------------------------------------------

bool TXMLCVC::HasCompanion()
{
    // A system outside any vocation has no companion.
    if (!GetVocation()) return false;
    return FindCompanionCVC(std::dynamic_pointer_cast<IXMLCVC>(shared_from_this())) != nullptr;
}

void TXMLCVC::Repair() { RepairSystem(*this); }

IXMLCVCPtr TXMLCVC::CloneSystem()
{
    // Null when the parent is not a node collection.
    auto list = std::dynamic_pointer_cast<plat::TXMLNodeCollection>(ParentNode());
    if (!list) return nullptr;
    // The deep copy is appended at the end of the parent collection. It keeps the display name and
    // gets a new id.
    auto copy = plat::IntfCast<IXMLCVC>(list->InsertItem(-1, CloneNode(true)));
    copy->Set_Id(NewUniqueID());
    return copy;
}

namespace {

// Takes every zone of the system's variant off it, then removes the system's element.
void RemoveSystem(IXMLCVC& System)
{
    // The id is taken while the system is still in the tree, and the zones are unassigned before
    // its element is removed.
    const std::string id = System.Get_Id();
    auto vocation = System.GetVocation();
    if (auto categories = ZoneCategoriesOf(vocation.get())) categories->UnassignCVC(id);
    if (auto list = System.ParentNode()) list->RemoveChild(System);
}

}   // namespace

bool TXMLCVC::DeleteSystem(bool DeleteCompanion, bool Ask)
{
    auto self = std::dynamic_pointer_cast<IXMLCVC>(shared_from_this());
    const bool inTree = GetVocation() != nullptr;
    auto companion = inTree ? FindCompanionCVC(self) : nullptr;
    bool allowed = true;
    // A system in a vocation that is not the reference one can be deleted only when it has no
    // companion.
    if (inTree && !IsReferenceCVC(*this)) allowed = companion == nullptr;
    if (!companion) DeleteCompanion = false;
    // When asking, the companion is deleted without a second question unless IsProposedChanged is
    // true. Without asking, DeleteCompanion is used as passed, provided a companion exists.
    if (Ask && allowed) {
        allowed = AskYesNo(WithName(STRConfirmezSuppression, Get_DisplayName()));
        if (allowed) {
            if (!companion)
                DeleteCompanion = false;
            else if (companion->IsProposedChanged())
                DeleteCompanion = AskYesNo("Voulez-vous supprimer le CVCA correspondant dans le bâtiment proposé?");
            else
                DeleteCompanion = true;
        }
    }
    // False when deletion is refused, and then nothing is removed.
    if (!allowed) return false;
    RemoveSystem(*this);
    if (DeleteCompanion && companion) RemoveSystem(*companion);
    return true;
}

bool TXMLCVC::RenameSystem(const std::string& NewName)
{
    auto self = std::dynamic_pointer_cast<IXMLCVC>(shared_from_this());
    const bool inTree = GetVocation() != nullptr;
    auto companion = inTree ? FindCompanionCVC(self) : nullptr;
    // The same rule as DeleteSystem: a non-reference system with a companion cannot be renamed.
    bool allowed = !inTree || IsReferenceCVC(*this) || !companion;
    std::string name = NewName;
    // An empty name opens the input dialog, pre-filled with the current name; cancelling it
    // refuses the rename.
    if (allowed && name.empty()) {
        name = Get_DisplayName();
        auto& loc = GetLocalizer();
        allowed = InputQueryDlg(loc.GetRessString(&STRRenommerLeCVCA) + " : " + name,
                                loc.GetRessString(&STRIndiqueleNouvNomDuCVCA) + " :", name);
    }
    if (!allowed) return false;
    // The new name is trimmed and given to the companion as well.
    name = plat::Trim(name);
    Set_DisplayName(name);
    if (companion) companion->Set_DisplayName(name);
    return true;
}

// ---- The list --------------------------------------------------------------------------------------------------

IXMLCVCPtr TXMLCVCDataContainer::FindSystemById(const std::string& Id) { return FindItemById(Id); }
IXMLCVCPtr TXMLCVCDataContainer::FindSystemByName(const std::string& Name) { return FindItemByName(Name); }

bool TXMLCVCDataContainer::IsAllElectric()
{
    // Item 0 is skipped. A list holding only the model counts as all electric.
    for (int i = 1; i < Count(); ++i)
        if (!Get_Item(i)->IsElectric()) return false;
    return true;
}

int TXMLCVCDataContainer::CountSystemsOfType(int TypeId)
{
    int n = 0;
    for (int i = 1; i < Count(); ++i) {
        auto type = Get_Item(i)->FindChildNode(tags::cvc::SystemType);
        // A system without a type cell counts as id 65535.
        const int id = type ? CellIntegerOrDefault(*type, 65535) & 0xFFFF : 65535;
        if (id == TypeId) ++n;
    }
    return n;
}

bool TXMLCVCDataContainer::CanAddSystem()
{
    // An empty list has no model to clone and so allows no addition.
    if (Count() == 0) return false;
    auto model = Get_Item(0);
    const bool reference = !model->GetVocation() || IsReferenceCVC(*model);
    const int limit = reference ? MaxSystems : 2 * MaxSystems;
    // Count includes the model. For example, a reference list with 9999 systems has Count 10000,
    // which allows no more.
    return Count() - 1 < limit;
}

IXMLCVCPtr TXMLCVCDataContainer::AddSystem(const std::string& Name, bool Mirror)
{
    auto self = std::dynamic_pointer_cast<IXMLCVCDataContainer>(shared_from_this());
    // With Mirror, the companion list must also have room. A missing companion list does not block
    // the addition.
    bool room = CanAddSystem();
    IXMLCVCDataContainerPtr companionList;
    if (Mirror) {
        // A document with a single variant has nothing to mirror into.
        companionList = FindCompanionCVCList(self);
        if (room && companionList) room = companionList->CanAddSystem();
    }
    if (!room) {
        FrameMessageDlg("Vous ne pouvez pas ajouter de système CVCA car vous avez dépassé le nombre maximum.",
                        plat::mtWarning, {plat::mbOK}, 0);
        return nullptr;
    }
    auto system = Get_Item(0)->CloneSystem();
    system->Set_Id(NewUniqueID());
    system->Set_DisplayName(Name);
    // The clone of the model starts with type 0, so Repair sees an undefined system.
    system->Get_SystemType()->Set_ValueDouble(0);
    system->Repair();
    if (Name.empty()) {
        TFrm_NewHVACDlg& dialog = NewHVACDlg();
        // The dialog starts with the localized untitled name. Cancelling deletes the new system
        // without asking and returns null.
        if (!dialog.ShowDialog(system, true, GetLocalizer().GetRessString(&STRSanstitre))) {
            system->DeleteSystem(true, false);
            return nullptr;
        }
        // The dialog leaves the name to its caller.
        system->Set_DisplayName(dialog.Answer());
    }
    // Only a system of the reference variant is mirrored. The copy, taken after naming, has the
    // same id and name.
    if (!system->GetVocation() || !IsReferenceCVC(*system)) Mirror = false;
    if (Mirror && companionList) companionList->InsertItem(-1, system->CloneNode(true));
    return system;
}

bool TXMLCVCDataContainer::DeleteSystemById(const std::string& Id, bool DeleteCompanion, bool Ask)
{
    auto system = FindSystemById(Id);
    // False when no system has this id.
    return system && system->DeleteSystem(DeleteCompanion, Ask);
}

void TXMLCVCDataContainer::RepairSystems()
{
    // An empty list first gets its item 0.
    if (Count() == 0) AddItem(0);
    // The systems' passes change no zone's system: the zones are gathered once for all of them.
    auto first = Count() > 1 ? std::dynamic_pointer_cast<TXMLCVC>(Get_Item(1)) : nullptr;
    // The categories come from item 1's vocation. With no system, or no categories, each system
    // repairs itself with its own walks.
    auto categories = first ? ZoneCategoriesOf(first->GetVocation().get()) : nullptr;
    if (!categories) {
        for (int i = 1; i < Count(); ++i) Get_Item(i)->Repair();
        RefreshAllZoneLists();
        return;
    }
    const TXJServedZones served(*categories);
    for (int i = 1; i < Count(); ++i) {
        auto system = Get_Item(i);
        if (auto* own = dynamic_cast<TXMLCVC*>(system.get()))
            RepairSystem(*own, &served);
        else
            system->Repair();
    }
    // The zone lists are rebuilt after the repairs, so they reflect the repaired zones.
    RefreshAllZoneLists();
}

void TXMLCVCDataContainer::RefreshAllZoneLists()
{
    // Same fallback as RepairSystems: without categories each system walks the zones for itself.
    auto first = Count() > 1 ? std::dynamic_pointer_cast<TXMLCVC>(Get_Item(1)) : nullptr;
    auto categories = first ? ZoneCategoriesOf(first->GetVocation().get()) : nullptr;
    if (!categories) {
        for (int i = 1; i < Count(); ++i) Get_Item(i)->RefreshZoneLists();
        return;
    }
    // One walk over the zones for all the systems.
    const TXJServedZones served(*categories);
    for (int i = 1; i < Count(); ++i) {
        auto system = Get_Item(i);
        if (auto* own = dynamic_cast<TXMLCVC*>(system.get()))
            own->RefreshZoneLists(served);
        else
            system->RefreshZoneLists();
    }
}
