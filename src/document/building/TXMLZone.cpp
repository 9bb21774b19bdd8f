/*
 * Implements a building zone: cells seeded on first read, navigation to its category and variant,
 * rules tying terminal units to the serving system, system assignment that keeps the system's zone
 * lists and counters in step, category rules, and rename, delete, merge and duplicate acting on
 * the reference zone and its companion. The variant is reached through zone list, category,
 * category list and category container; GetVocation gives none when that chain breaks, and the
 * system and companion lookups built on it then find nothing. A new terminal type re-validates the
 * energy, whose setter refreshes efficiency defaults and copies settings to the system's zones.
 */
#include "TXMLZone.h"

#include <algorithm>

#include "Plat.Text.h"
#include "Plat.UIServices.h"
#include "TXJKALApplication.h"
#include "TXMLCVCContainer.h"
#include "TXMLEC_Building.h"
#include "TXMLEC_CVC.h"
#include "TXMLPlantContainer.h"
#include "TXMLZoneCategoryContainer.h"
#include "TXMLZonesChilledCounters.h"
#include "TXMLZonesWalkInCoolers.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.Building.Defaults.h"
#include "XJ.EE.XML.Building.Repair.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.XML.Vocation.Consts.h"
#include "XJ.EE.kallib.h"
#include "XJ.Localization.h"

using plat::IntfCast;
using plat::Supports;

void TXMLZone::RegisterChildClasses(plat::TXMLRegistrations& r) const {XJ_ZONE_TAGS(XJ_TAG_REG)}

std::string TXMLZone::Get_Id()
{
    return ElementId(*this);
}
void TXMLZone::Set_Id(const std::string& Value) { SetChildValue("Id", Value); }

IXMLEC_NewAirPerOccupantPtr TXMLZone::Get_ZonesNewAirPerOccupant()
{
    // Checked before ChildAs, which adds the cell when it is missing: only a cell created by this
    // read is seeded, from the zone's ZonesNewAir value (0 when absent), and an existing cell is
    // returned as stored.
    const bool had = HasChild(tags::zone::ZonesNewAirPerOccupant);
    auto cell = ChildAs<IXMLEC_NewAirPerOccupant>(tags::zone::ZonesNewAirPerOccupant);
    if (!had) cell->Set_ValueDouble(CellNumberOf(*this, tags::zone::ZonesNewAir, 0));
    return cell;
}

IXMLElementCoquillePtr TXMLZone::Get_ZonesSchedulesGroup()
{
    // Same create-then-seed order: a new cell takes the group that GetScheduleGroupFromDovCode
    // gives for the text of the zone's ZonesScheduleIdx cell.
    const bool had = HasChild(tags::zone::ZonesSchedulesGroup);
    auto cell = ChildAs<IXMLElementCoquille>(tags::zone::ZonesSchedulesGroup);
    if (!had) {
        auto idx = FindChildNode(tags::zone::ZonesScheduleIdx);
        const std::string code = idx ? IntfCast<IXMLElementCoquille>(idx)->ValueAsString("") : std::string();
        cell->Set_ValueDouble(GetScheduleGroupFromDovCode(code));
    }
    return cell;
}

IXMLElementCoquillePtr TXMLZone::Get_ZonesNbPlace()
{
    // A cell created by this read starts at 0; an existing one keeps its value.
    const bool had = HasChild(tags::zone::ZonesNbPlace);
    auto cell = ChildAs<IXMLElementCoquille>(tags::zone::ZonesNbPlace);
    if (!had) cell->Set_ValueDouble(0);
    return cell;
}

int TXMLZone::GetCounterCount()
{
    auto counters =
        std::dynamic_pointer_cast<IXMLZonesChilledCounters>(FindChildNode(tags::zone::ZonesChilledCounters));
    // No ZonesChilledCounters node, or one of another type, counts as 0.
    return counters ? counters->GetCounterCount() : 0;
}

IXMLZoneContainerPtr TXMLZone::GetZoneCategory()
{
    // The category is the zone list's parent; unlike GetVocation, only the final cast is checked.
    auto list = ParentNode();
    auto category = list ? list->ParentNode() : nullptr;
    return std::dynamic_pointer_cast<IXMLZoneContainer>(category);
}

IXMLVocationPtr TXMLZone::GetVocation()
{
    // Each level must support its expected interface, so a detached zone, or one under another
    // kind of parent, yields none rather than a wrong ancestor.
    auto list = ParentNode();
    if (!Supports<IXMLDataContainer>(list)) return nullptr;
    auto category = list->ParentNode();
    if (!Supports<IXMLZoneContainer>(category)) return nullptr;
    auto categories = category->ParentNode();
    if (!Supports<IXMLZoneCategoryDataContainer>(categories)) return nullptr;
    auto zones = categories->ParentNode();
    if (!Supports<IXMLZoneCategoryContainer>(zones)) return nullptr;
    return std::dynamic_pointer_cast<IXMLVocation>(zones->ParentNode());
}

// ---- System and companion ----------------------------------------------------------------------------------

namespace {

// These three readers return the terminal type, terminal energy and perimeter heating choices as
// integers, 0 when the cell is missing.
int Terminal(const plat::TXMLNode& Zone) { return CellIntOf(Zone, tags::zone::ZonesCVCTerminalHeatingType, 0); }
int TerminalEnergy(const plat::TXMLNode& Zone) { return CellIntOf(Zone, tags::zone::ZonesCVCTerminalHeatingEnergy, 0); }
int Perimeter(const plat::TXMLNode& Zone) { return CellIntOf(Zone, tags::zone::ZonesCVCTerminalPerimHeatingType, 0); }

IXMLCVCDataContainerPtr SystemsOf(const plat::TXMLNode* Vocation)
{
    // The systems list is the "Data" child of the variant's "CVC" node; a null variant or a
    // missing level gives none.
    auto cvc = Vocation ? Vocation->FindChildNode("CVC") : nullptr;
    return std::dynamic_pointer_cast<IXMLCVCDataContainer>(cvc ? cvc->FindChildNode("Data") : nullptr);
}

bool AskYesNo(const std::string& Question)
{
    // Only a Yes answer returns true; any other result reads as No.
    return FrameMessageDlg(Question, plat::mtConfirmation, {plat::mbYes, plat::mbNo}, 0) == plat::mrYes;
}

const std::string SectionSign = "\xC2\xA7 ";   // "§ "

std::string WithoutSection(const std::string& Text)
{
    // Every occurrence is removed, and the search resumes at the erase point, so adjacent marks go
    // too: "§ § Hall" becomes "§ Hall" and then "Hall".
    std::string out = Text;
    for (auto at = out.find(SectionSign); at != std::string::npos; at = out.find(SectionSign, at))
        out.erase(at, SectionSign.size());
    return out;
}

void AddNumber(IXMLZone& Into, IXMLZone& From, TXmlTag Tag)
{
    // ChildAs creates Into's cell when missing; a missing value on either side counts as 0, so
    // Into ends with the sum.
    auto cell = Into.ChildAs<IXMLElementCoquille>(Tag);
    cell->Set_ValueDouble(cell->ValueAsDouble(0) + CellNumberOf(From, Tag, 0));
}

}   // namespace

// Needs the zone to be owned by a shared pointer; used wherever the zone must pass itself to a
// system, the category list or a free function.
IXMLZonePtr TXMLZone::Self() { return std::dynamic_pointer_cast<IXMLZone>(shared_from_this()); }

IXMLZoneCategoryDataContainerPtr TXMLZone::Categories()
{
    auto vocation = GetVocation();
    return ZoneCategoriesOf(vocation.get());
}

IXMLCVCPtr TXMLZone::GetCVC()
{
    // An empty system Id returns none before the variant is looked up; otherwise the Id is
    // searched in the variant's systems list.
    const std::string id = ZoneSystemId(*this);
    if (id.empty()) return nullptr;
    auto vocation = GetVocation();
    auto systems = SystemsOf(vocation.get());
    return systems ? systems->FindSystemById(id) : nullptr;
}

// False for a zone outside a variant, without searching.
bool TXMLZone::HasCompanion() { return GetVocation() && FindCompanionZone(Self()) != nullptr; }

void TXMLZone::Detached()
{
    // The system that lists this zone is held weakly; while it is alive it is told to forget this
    // zone, and an expired one is skipped.
    if (auto system = std::dynamic_pointer_cast<TXMLCVC>(FListingSystem.lock())) system->ForgetZone(this);
}

// ---- Terminal units ------------------------------------------------------------------------------------------

int TXMLZone::GetDefaultTerminalHeatingEnergy()
{
    // Each default is accepted by IsTerminalHeatingEnergyAllowed for its types: 0, 1440 and 1443
    // to 1445 get 1411, which only 1441 and 1442 refuse; 1441 and 1442 get 1415, which only 0 and
    // 1440 refuse. Other types get 0, which no type accepts.
    const int type = Terminal(*this);
    if (IntInArray(type, {0, 1440, 1443, 1444, 1445})) return 1411;
    if (IntInArray(type, {1441, 1442})) return 1415;
    return 0;
}

bool TXMLZone::IsTerminalHeatingTypeAllowed()
{
    const int type = Terminal(*this);
    // No terminal is always allowed. Types 1440 and 1441 need a polyzone system that is neither
    // make-up air nor dual duct, so without a system they are refused.
    if (type == 0) return true;
    auto system = GetCVC();
    if (type == 1440 || type == 1441)
        return system && system->IsPolyzone() && !system->IsMakeUpAir() && !system->IsDualDuct();
    // Types 1442 to 1445 are allowed with no system, with a polyzone make-up-air system, or with a
    // monozone indirect system that serves this zone indirectly; any other type is refused.
    if (type >= 1442 && type <= 1445) {
        if (!system) return true;
        if (system->IsMakeUpAir() && system->IsPolyzone()) return true;
        return system->IsMonozone() && system->IsIndirect() && IsIndirectlyServed(*this);
    }
    return false;
}

bool TXMLZone::IsTerminalHeatingEnergyAllowed()
{
    const int type = Terminal(*this);
    // Energy 0 and unknown codes fall to the default and are refused, so SetTerminalHeatingType(0)
    // replaces energy 0 with the type-0 default 1411.
    switch (TerminalEnergy(*this)) {
    case 1411: return type != 1441 && type != 1442;
    case 1412:
    case 1413:
    case 1414: return type == 1443 || type == 1444;
    case 1415: return type != 0 && type != 1440;
    case 1416: return type == 1444;
    default: return false;
    }
}

// Perimeter type 1470 is refused only beside terminal type 1442; every other pair passes.
bool TXMLZone::IsTerminalPerimHeatingTypeAllowed() { return !(Terminal(*this) == 1442 && Perimeter(*this) == 1470); }

void TXMLZone::WriteChoice(TXmlTag Tag, int ID)
{
    // The choice list is looked up by the tag's own name; without a host or a list of that name
    // only the ID is stored.
    auto cell = ChildAs<IXMLElementCoquille>(Tag);
    cell->Set_ValueDouble(ID);
    IXJRootContainerHost* host = GetRootContainerHost();
    TXJItemList* list = host ? host->GetList(std::string(Tag.Name())) : nullptr;
    if (!list) return;
    const TXJItemOfList item = list->GetItemByID(ID);   // raises "Erreur ID invalide"; the number is written
    // The stored text is the item's English description when the current language is English,
    // otherwise its other description.
    cell->Set_Value(GetLocalizer().GetCurrentLangueID() == blEN ? item.DescriptionEn : item.Description);
}

void TXMLZone::SetTerminalHeatingType(int ID)
{
    WriteChoice(tags::zone::ZonesCVCTerminalHeatingType, ID);
    // Any terminal enables heating; cooling is enabled only for types 1442, 1444 and 1445.
    Get_ZonesCVCTerminalHeatingEnabled()->Set_ValueBoolean(ID != 0);
    Get_ZonesCVCTerminalCoolingEnabled()->Set_ValueBoolean(IntInArray(ID, {1442, 1444, 1445}));
    // The energy is always rewritten, keeping the current one when the new type accepts it:
    // switching to 1441 with energy 1411 stores 1415. Going through SetTerminalHeatingEnergy also
    // refreshes efficiency defaults and propagates the settings.
    SetTerminalHeatingEnergy(IsTerminalHeatingEnergyAllowed() ? TerminalEnergy(*this)
                                                              : GetDefaultTerminalHeatingEnergy());
}

void TXMLZone::SetTerminalHeatingEnergy(int ID)
{
    WriteChoice(tags::zone::ZonesCVCTerminalHeatingEnergy, ID);
    // Efficiency defaults are set only when the zone has a terminal; the settings then go to the
    // zones of this zone's system.
    if (Terminal(*this) != 0) SetTerminalEfficiencyDefaults(Self());
    if (auto categories = Categories()) categories->CopyTerminalSettingsToCVCZones(ZoneSystemId(*this), Self());
}

void TXMLZone::SetTerminalPerimHeatingType(int ID)
{
    WriteChoice(tags::zone::ZonesCVCTerminalPerimHeatingType, ID);
    // A perimeter change propagates the same way but leaves efficiency defaults alone.
    if (auto categories = Categories()) categories->CopyTerminalSettingsToCVCZones(ZoneSystemId(*this), Self());
}

// ---- System assignment -----------------------------------------------------------------------------------------

void TXMLZone::AssignCVC(const std::string& SystemId, bool Indirect)
{
    auto self = Self();
    IXMLCVCPtr system;
    if (!SystemId.empty()) {
        auto vocation = GetVocation();
        auto systems = SystemsOf(vocation.get());
        system = systems ? systems->FindSystemById(SystemId) : nullptr;
        if (!system) return;   // an Id naming no system changes nothing
    }
    // The old system is released according to the zone's current indirect flag, read before
    // Set_IsIndirectCVC rewrites it, so the zone leaves the list and counter it was added to.
    // Reassigning to the same system releases it first.
    if (auto current = GetCVC()) {
        if (IsIndirectlyServed(*this)) {
            current->RemoveIndirectZone(self);
            current->DecIndirectAssigned();
        } else {
            current->RemoveDirectZone(self);
            current->DecAssigned();
        }
    }
    bool shared = false;
    if (system) {
        // Read before this zone is counted, so it tells whether other zones already use the
        // system.
        shared = system->Get_IsAssigned() > 0;
        Set_IsIndirectCVC(Indirect ? 1 : 0);
        if (Indirect) {
            system->AddIndirectZone(self);
            system->IncIndirectAssigned();
        } else {
            system->AddDirectZone(self);
            system->IncAssigned();
        }
    } else {
        Set_IsIndirectCVC(0);
    }
    // Set before the checks below, which read the new system through GetCVC.
    Set_CVC(SystemId);
    // On a shared polyzone system that is not make-up air, CopyTerminalSettingsToCVCZones runs
    // with another zone of the system as the source; when no other zone turns up, the assignment
    // is handled as unshared.
    if (shared && system->IsPolyzone() && !system->IsMakeUpAir()) {
        auto categories = Categories();
        auto other = categories ? categories->FindOtherZoneOfCVC(SystemId, Get_Id()) : nullptr;
        if (other)
            categories->CopyTerminalSettingsToCVCZones(SystemId, other);
        else
            shared = false;
    }
    // An unshared or emptied assignment re-validates the perimeter type and then the terminal type
    // against the new system, falling back to their defaults; an empty SystemId leaves no system,
    // so terminal types 1440 and 1441 are reset.
    if (!shared) {
        if (!IsTerminalPerimHeatingTypeAllowed()) SetTerminalPerimHeatingType(GetDefaultTerminalPerimHeatingType());
        if (!IsTerminalHeatingTypeAllowed()) SetTerminalHeatingType(GetDefaultTerminalHeatingType());
    }
}

void TXMLZone::ApplyCategoryRules()
{
    // Without a category nothing is enforced. The rules run in order and any of them may unassign
    // the system, so later rules read the system anew.
    auto category = GetZoneCategory();
    if (!category) return;
    // 1. Pools.
    if (category->Get_POOL()) {
        // A pool zone loses a polyzone, indirect or make-up-air system, and its terminal is
        // removed whenever it had a system, even one it keeps.
        if (auto system = GetCVC()) {
            if (system->IsPolyzone() || system->IsIndirect() || system->IsMakeUpAir()) AssignCVC("", false);
            if (Terminal(*this) != 0) SetTerminalHeatingType(0);
        }
    } else {
        // Zones outside pool categories have their pool area cleared.
        Get_ZonesPoolArea()->Set_ValueDouble(0);
    }
    // 2. Corridors alone may be served indirectly.
    if (!category->Get_CORRIDOR())
        if (auto system = GetCVC())
            if (system->IsIndirect() && !IsIndirectlyServed(*this)) AssignCVC("", false);
    // 3. Bedrooms of a new construction.
    if (category->Get_CHAMBRE()) {
        auto vocation = GetVocation();
        auto study = vocation ? vocation->FindChildNode("Etude") : nullptr;
        // Applies only when the study's "New" flag is set; a missing study or flag leaves the
        // system in place.
        if (study && CellBoolOf(*study, tags::etude::New, false))
            if (auto system = GetCVC())
                if (system->IsPolyzone() || system->IsIndirect() || system->IsMakeUpAir()) AssignCVC("", false);
    }
    // 4, 5. No cooking, no exhaust.
    if (category->Get_NOCOOKING())
        for (TXmlTag tag : {tags::zone::ZonesCookingElectricPower, tags::zone::ZonesCookingNaturalGasPower,
                            tags::zone::ZonesCookingPropanePower, tags::zone::ZonesCookingExhaustDevicesFlow})
            ChildAs<IXMLElementCoquille>(tag)->Set_ValueDouble(0);
    // No-cooking clears the cooking exhaust flow above, while no-exhaust clears this separate
    // exhaust cell.
    if (category->Get_NOEXHAUST()) Get_ZonesEshaustDevicesFlow()->Set_ValueDouble(0);
    // 6. A system shared with a zone of another category that forbids sharing.
    if (!GetCVC()) return;
    // Sharing is checked across all categories; zones of the same category, compared by index,
    // never conflict, and the zone itself is skipped by Id.
    auto categories = Categories();
    if (!categories) return;
    const std::string id = Get_Id();
    const int index = category->Get_Index();
    const bool mineForbids = category->Get_NO_HVAC_SHARING();
    // The system is dropped when another zone on it belongs to a different category and either
    // category forbids sharing.
    WalkZones(*categories, [&](IXMLZoneContainer& otherCategory, const IXMLZonePtr& z) {
        const std::string cvc = ZoneSystemId(*this);   // read anew: an earlier step may have emptied it
        if (z->Get_Id() != id && ZoneSystemId(*z) == cvc && otherCategory.Get_Index() != index &&
            (otherCategory.Get_NO_HVAC_SHARING() || mineForbids))
            AssignCVC("", false);
        return false;
    });
}

// ---- Rename, delete, merge, duplicate ------------------------------------------------------------------------

bool TXMLZone::Rename(const std::string& NewName)
{
    auto self = Self();
    // Only a reference zone inside a variant can be renamed; its companion takes the same name.
    if (!GetVocation() || !IsReferenceZone(*this)) return false;
    auto companion = FindCompanionZone(self);
    const bool readOnly = Get_ReadOnly() > 0;
    std::string name = NewName;
    // An empty NewName asks the user, showing a read-only zone's name without its section marks
    // and putting one mark back in front afterwards; cancelling returns false with nothing
    // changed. A name passed in is used as given.
    if (name.empty()) {
        name = Get_DisplayName();
        if (readOnly) name = WithoutSection(name);
        auto& loc = GetLocalizer();
        if (!InputQueryDlg(loc.GetRessString(&STRRenommerLaZone) + " : " + name,
                           loc.GetRessString(&STRIndiqueleNouvNomDelaZone) + " :", name))
            return false;
        if (readOnly) name = SectionSign + name;
    }
    // Trimmed after the mark is added: a read-only "§ Hall" answered with "Lobby " becomes "§
    // Lobby".
    name = plat::Trim(name);
    Set_DisplayName(name);
    if (companion) companion->Set_DisplayName(name);
    return true;
}

bool TXMLZone::Delete(bool Ask)
{
    auto self = Self();
    // Read-only zones, zones outside a variant and non-reference zones are refused.
    if (Get_ReadOnly() > 0 || !GetVocation() || !IsReferenceZone(*this)) return false;
    // The companion is looked up before anything is removed.
    auto companion = FindCompanionZone(self);
    if (Ask) {
        std::string question = GetLocalizer().GetRessString(&STRConfirmezSuppression);
        const auto at = question.find("%s");
        // Only the first "%s" of the message is replaced by the zone's name.
        if (at != std::string::npos) question.replace(at, 2, Get_DisplayName());
        if (!AskYesNo(question)) return false;
    }
    // Unassigned while still in the tree: after RemoveChild, GetVocation fails, GetCVC finds no
    // system, and the old system would keep counting and listing the zone.
    if (!ZoneSystemId(*this).empty()) AssignCVC("", false);
    if (auto list = ParentNode()) list->RemoveChild(*this);
    if (companion) {
        // The companion leaves its own system and its list the same way, without a second
        // question.
        if (!ZoneSystemId(*companion).empty()) companion->AssignCVC("", false);
        if (auto list = companion->ParentNode()) list->RemoveChild(*companion);
    }
    return true;
}

namespace {

// Whether a zone's counters and walk-in coolers are served by its system, read before the zone leaves it.
struct TServed {
    bool Counters = false, Coolers = false;
};
TServed ServedOf(IXMLZone& Zone)
{
    // A missing counters or coolers node reads as not served.
    TServed served;
    if (auto counters =
            std::dynamic_pointer_cast<IXMLZonesChilledCounters>(Zone.FindChildNode(tags::zone::ZonesChilledCounters)))
        served.Counters = counters->CountersServedBySystem();
    if (auto coolers =
            std::dynamic_pointer_cast<IXMLZonesWalkInCoolers>(Zone.FindChildNode(tags::zone::ZonesWalkInCoolers)))
        served.Coolers = coolers->CoolersServedBySystem();
    return served;
}

// Each counter of Into's class receives the length of Other's counter of the same class ID.
void AddCounterLengths(const IXMLChilledCounterTypePtr& Into, const IXMLChilledCounterTypePtr& From)
{
    auto into = Into->Get_ChilledCounter()->Get_Data();
    auto from = From->Get_ChilledCounter()->Get_Data();
    // Each counter of Into takes only the first matching counter of From, and From counters of a
    // class Into lacks add nothing: Into class 5 at 3, with From class 5 at 2 and at 4, ends at 5.
    for (int i = 0; i < into->Count(); ++i) {
        auto counter = into->Get_Item(i);
        const int classId = counter->Get_ChilledCounterClass()->ValueAsInteger(0);
        for (int j = 0; j < from->Count(); ++j) {
            auto other = from->Get_Item(j);
            if (other->Get_ChilledCounterClass()->ValueAsInteger(0) != classId) continue;
            auto length = counter->Get_ChilledCounterLength();
            length->Set_ValueDouble(length->ValueAsDouble(0) + other->Get_ChilledCounterLength()->ValueAsDouble(0));
            break;
        }
    }
}

void AddCoolerArea(const IXMLWalkInCoolerTypePtr& Into, const IXMLWalkInCoolerTypePtr& From)
{
    auto area = Into->Get_CoolerArea();
    area->Set_ValueDouble(area->ValueAsDouble(0) + From->Get_CoolerArea()->ValueAsDouble(0));
}

}   // namespace

void TXMLZone::MergeFrom(IXMLZone& Other, bool CountersServed, bool CoolersServed)
{
    // The ten listed geometry areas are summed into this zone.
    for (TXmlTag tag :
         {tags::zone::ZonesArea, tags::zone::ZonesWallAreaN, tags::zone::ZonesWallAreaE, tags::zone::ZonesWallAreaS,
          tags::zone::ZonesWallAreW, tags::zone::ZonesWindowAreaN, tags::zone::ZonesWindowAreaE,
          tags::zone::ZonesWindowAreaS, tags::zone::ZonesWindowAreaW, tags::zone::ZonesRoofArea})
        AddNumber(*this, Other, tag);
    auto both = [&](TXmlTag Tag) { return CellBoolOf(*this, Tag, false) && CellBoolOf(Other, Tag, false); };
    // Below-grade areas add only when both zones have the same contact: basement walls and floor
    // when both have basement contact, otherwise the slab when both have slab contact.
    if (both(tags::zone::ZonesSoilContactBasement)) {
        AddNumber(*this, Other, tags::zone::ZonesBasementWallArea);
        AddNumber(*this, Other, tags::zone::ZonesBasementFloorArea);
    } else if (both(tags::zone::ZonesSoilContactSlab)) {
        AddNumber(*this, Other, tags::zone::ZonesSlabOnGradeArea);
    }
    for (TXmlTag tag : {tags::zone::ZonesCookingElectricPower, tags::zone::ZonesCookingNaturalGasPower,
                        tags::zone::ZonesCookingPropanePower, tags::zone::ZonesEshaustDevicesFlow})
        AddNumber(*this, Other, tag);
    // The cooking exhaust flow adds only when all three hood types match; otherwise this zone's
    // flow is kept.
    bool sameHoods = true;
    for (TXmlTag tag : {tags::zone::ZonesCookingExhaustDevicesType1, tags::zone::ZonesCookingExhaustDevicesType2,
                        tags::zone::ZonesCookingExhaustDevicesType3})
        sameHoods = sameHoods && CellIntOf(*this, tag, 0) == CellIntOf(Other, tag, 0);
    if (sameHoods) AddNumber(*this, Other, tags::zone::ZonesCookingExhaustDevicesFlow);
    auto category = GetZoneCategory();
    // Pool, counter and cooler amounts add only when this zone's category has them; counters and
    // coolers also need the caller's served flags, and only the low and mid temperature coolers
    // are combined.
    if (category && category->Get_POOL()) AddNumber(*this, Other, tags::zone::ZonesPoolArea);
    if (category && category->Get_CHILLED_COUNTER() && CountersServed) {
        auto mine = Get_ZonesChilledCounters();
        auto theirs = Other.Get_ZonesChilledCounters();
        AddCounterLengths(mine->Get_LowTempChilledCounter(), theirs->Get_LowTempChilledCounter());
        AddCounterLengths(mine->Get_MidTempChilledCounter(), theirs->Get_MidTempChilledCounter());
        AddCounterLengths(mine->Get_HighTempChilledCounter(), theirs->Get_HighTempChilledCounter());
    }
    if (category && category->Get_WALK_IN_COOLER() && CoolersServed) {
        auto mine = Get_ZonesWalkInCoolers();
        auto theirs = Other.Get_ZonesWalkInCoolers();
        AddCoolerArea(mine->Get_LowTempWalkInCooler(), theirs->Get_LowTempWalkInCooler());
        AddCoolerArea(mine->Get_MidTempWalkInCooler(), theirs->Get_MidTempWalkInCooler());
    }
}

bool TXMLZone::Merge(const IXMLZonePtr& Other)
{
    // A null zone or the zone itself is refused, as are zones whose categories are missing or
    // differ by index.
    if (!Other || Other.get() == static_cast<IXMLZone*>(this)) return false;
    auto category = GetZoneCategory();
    auto otherCategory = Other->GetZoneCategory();
    if (!category || !otherCategory || category->Get_Index() != otherCategory->Get_Index()) return false;
    const bool inTree = GetVocation() != nullptr;
    const bool reference = inTree && IsReferenceZone(*this);
    IXMLZonePtr companion = inTree ? FindCompanionZone(Self()) : nullptr;
    // Inside a variant, a non-reference zone with a companion is refused; outside a variant the
    // merge goes ahead without companions.
    if (inTree && !reference && companion) return false;
    // Off their systems first: a removed zone must not stay counted or listed. Whether both zones' counters
    // and coolers are served is read before.
    auto merge = [](TXMLZone& Into, IXMLZone& From) {
        const TServed mine = ServedOf(Into), theirs = ServedOf(From);
        if (!ZoneSystemId(From).empty()) From.AssignCVC("", false);
        Into.MergeFrom(From, mine.Counters && theirs.Counters, mine.Coolers && theirs.Coolers);
    };
    // Found before either zone is removed, and only when this is a reference zone with a
    // companion; the companions are then merged the same way.
    auto otherCompanion = reference && companion ? FindCompanionZone(Other) : nullptr;
    merge(*this, *Other);
    if (otherCompanion)
        if (auto* c = dynamic_cast<TXMLZone*>(companion.get())) {
            merge(*c, *otherCompanion);
            // Other's companion is removed after its merge, and Other itself last.
            if (auto list = otherCompanion->ParentNode()) list->RemoveChild(*otherCompanion);
        }
    if (auto list = Other->ParentNode()) list->RemoveChild(*Other);
    return true;
}

namespace {

// A copy of Zone appended to its own list with the given "Id", no system and an allowed terminal type.
IXMLZonePtr CopyZone(IXMLZone& Zone, const std::string& Id)
{
    auto list = std::dynamic_pointer_cast<plat::TXMLNodeCollection>(Zone.ParentNode());
    if (!list) return nullptr;
    // A deep clone appended at the end of the list; the read-only mark is cleared so the copy can
    // be edited.
    auto copy = plat::IntfCast<IXMLZone>(list->InsertItem(-1, Zone.CloneNode(true)));
    copy->Set_Id(Id);
    if (copy->Get_ReadOnly() > 0) copy->Set_ReadOnly(0);
    // System and indirect flag are cleared because the copy is in no system's lists or counters;
    // with no system, terminal types 1440 and 1441 are refused and reset to the default.
    copy->Set_CVC("");
    copy->Set_IsIndirectCVC(0);
    if (!copy->IsTerminalHeatingTypeAllowed()) copy->SetTerminalHeatingType(copy->GetDefaultTerminalHeatingType());
    return copy;
}

}   // namespace

void TXMLZone::Duplicate(IXMLZonePtr& Copy)
{
    // One new Id is drawn for both the copy and the companion's copy, and only reference zones
    // copy their companion. Copy is none when the zone's parent is not a node collection.
    const std::string id = NewUniqueID();
    const bool reference = GetVocation() && IsReferenceZone(*this);
    auto companion = reference ? FindCompanionZone(Self()) : nullptr;
    Copy = CopyZone(*this, id);
    if (companion) CopyZone(*companion, id);
}

// ---- Tests and derived values ----------------------------------------------------------------------------------

bool TXMLZone::DefaultNewAirIsPerOccupant()
{
    // Densities below 10000, a missing value read as 0 included, mean new air per occupant;
    // otherwise per surface.
    return CellNumberOf(*this, tags::zone::ZonesOccupationDensity, 0) < 10000;
}

bool TXMLZone::IsHeatPumpTerminal()
{
    const int type = Terminal(*this);
    // Type 1442 suffices alone; type 1444 counts only with energy 1416.
    return type == 1442 || (type == 1444 && TerminalEnergy(*this) == 1416);
}

bool TXMLZone::IsNightSetBackSchedule()
{
    auto cell = FindChildNode(tags::zone::ZonesScheduleIdx);
    // The code is the "Value" of the ZonesScheduleIdx cell, empty when absent, matched against a
    // fixed list of schedule codes.
    const std::string code = cell ? VarToStringDef(cell->FindChildValue("Value"), "") : std::string();
    return StrInArray(code, {"A1", "A5", "B1", "C1", "C4", "D1", "D3", "E1", "G1", "H1", "I1", "J1"}, false);
}

bool TXMLZone::CanHaveNightSetBack()
{
    auto category = GetZoneCategory();
    // A missing category forbids nothing; the schedule test still applies.
    return IsNightSetBackSchedule() && !(category && category->Get_NO_NIGHT_SET_BACK());
}

bool TXMLZone::CanHaveLightingRegulation()
{
    auto category = GetZoneCategory();
    return !(category && category->Get_NO_LIGHTING_REG());
}

bool TXMLZone::IsHeated()
{
    // A system heats the zone only when it serves it directly, and a make-up-air system only when
    // it is also not polyzone; otherwise a terminal or perimeter heating makes the zone heated. A
    // direct zone on a polyzone make-up-air system therefore needs its own terminal.
    if (auto system = GetCVC()) {
        const bool direct = !IsIndirectlyServed(*this);
        if (system->IsMakeUpAir() ? (!system->IsPolyzone() && direct) : direct) return true;
    }
    return Terminal(*this) != 0 || Perimeter(*this) != 0;
}

bool TXMLZone::IsCooled()
{
    // Terminal cooling suffices alone; otherwise the system needs central cooling in the low 16
    // bits of its code and must be neither make-up air nor indirect.
    if (CellBoolOf(*this, tags::zone::ZonesCVCTerminalCoolingEnabled, false)) return true;
    auto system = GetCVC();   // a "CVC" naming no system reads as none
    if (!system) return false;
    if ((CellIntOf(*system, tags::cvc::CVCCentralCoolingSystem, 0) & 0xFFFF) == 0 || system->IsMakeUpAir())
        return false;
    return !system->IsIndirect();
}

bool TXMLZone::IsElectricOrHotWaterZone()
{
    // Needs a terminal on energy 1411 or 1415 and no natural gas or propane cooking.
    bool r = Terminal(*this) != 0 && IntInArray(TerminalEnergy(*this), {1411, 1415}) &&
        CellNumberOf(*this, tags::zone::ZonesCookingNaturalGasPower, 0) == 0 &&
        CellNumberOf(*this, tags::zone::ZonesCookingPropanePower, 0) == 0;
    auto counters =
        std::dynamic_pointer_cast<IXMLZonesChilledCounters>(FindChildNode(tags::zone::ZonesChilledCounters));
    // A zone with more than 1 of total counter length also needs a dehumidification code whose low
    // 16 bits are not 3201.
    if (counters && counters->GetTotalCounterLength() > 1)
        r = r &&
            (CellIntOf(*counters, tags::zonesChilledCounters::ChilledCountersDehumidification, 0) & 0xFFFF) != 3201;
    return r;
}

bool TXMLZone::IsElectricTerminal()
{
    // Perimeter type 1471 suffices alone; otherwise a terminal must run on energy 1411.
    if (Perimeter(*this) == 1471) return true;
    return Terminal(*this) != 0 && TerminalEnergy(*this) == 1411;
}

bool TXMLZone::IsElectricOrHeatPumpTerminal()
{
    // Perimeter 1471 or terminal 1442 suffices; otherwise a terminal must use energy 1411 or 1416.
    if (Perimeter(*this) == 1471 || Terminal(*this) == 1442) return true;
    return Terminal(*this) != 0 && IntInArray(TerminalEnergy(*this), {1411, 1416});
}

bool TXMLZone::HasCooking()
{
    // Any positive cooking power or cooking exhaust flow counts.
    for (TXmlTag tag : {tags::zone::ZonesCookingElectricPower, tags::zone::ZonesCookingNaturalGasPower,
                        tags::zone::ZonesCookingPropanePower, tags::zone::ZonesCookingExhaustDevicesFlow})
        if (CellNumberOf(*this, tag, 0) > 0) return true;
    return false;
}

double TXMLZone::GetElectricCookingPower() { return CellNumberOf(*this, tags::zone::ZonesCookingElectricPower, 0); }
double TXMLZone::GetFuelCookingPower()
{
    return CellNumberOf(*this, tags::zone::ZonesCookingNaturalGasPower, 0) +
        CellNumberOf(*this, tags::zone::ZonesCookingPropanePower, 0);
}

double TXMLZone::GetTotalWallArea()
{
    double sum = 0;
    for (TXmlTag tag : {tags::zone::ZonesWallAreaN, tags::zone::ZonesWallAreaE, tags::zone::ZonesWallAreaS,
                        tags::zone::ZonesWallAreW})
        sum += CellNumberOf(*this, tag, 0);
    return sum;
}

double TXMLZone::GetTotalWindowArea()
{
    double sum = 0;
    for (TXmlTag tag : {tags::zone::ZonesWindowAreaN, tags::zone::ZonesWindowAreaE, tags::zone::ZonesWindowAreaS,
                        tags::zone::ZonesWindowAreaW})
        sum += CellNumberOf(*this, tag, 0);
    return sum;
}

double TXMLZone::GetGroundContactFloorArea()
{
    // Slab contact is tested before basement contact; neither gives 0.
    if (CellBoolOf(*this, tags::zone::ZonesSoilContactSlab, false))
        return CellNumberOf(*this, tags::zone::ZonesSlabOnGradeArea, 0);
    if (CellBoolOf(*this, tags::zone::ZonesSoilContactBasement, false))
        return CellNumberOf(*this, tags::zone::ZonesBasementFloorArea, 0);
    return 0;
}

double TXMLZone::GetReducedLightingDensity()
{
    // The share is the ZonesLightingOther percentage, raised to 100 when it and the compact
    // fluorescent and halogen percentages are all 0. The rest of the density counts at 30%:
    // density 10 with share 40 gives 4 + 1.8 = 5.8.
    const double other = CellNumberOf(*this, tags::zone::ZonesLightingOther, 0);
    double share = other;
    if (other + CellNumberOf(*this, tags::zone::ZonesLightingScrewedCompactFluorescent, 0) +
            CellNumberOf(*this, tags::zone::ZonesLightingHalogenPARIR, 0) ==
        0)
        share = 100;
    const double density = CellNumberOf(*this, tags::zone::ZonesLightingDensity, 0);
    const double reduced = density * share / 100 + density * (100 - share) / 100 * 0.3;
    auto cell = FindChildNode(tags::zone::ZonesLightingDensity);
    auto valueDouble = cell ? cell->FindChildNode("ValueDouble") : nullptr;
    // The result is capped by the Def attribute of the density cell's ValueDouble node.
    const double def = valueDouble ? VarToDoubleDef(valueDouble->GetAttribute("Def"), 0) : 0;
    return std::min(reduced, def);
}

bool TXMLZone::IsNewAirDifferentFromRate()
{
    auto category = GetZoneCategory();
    // Only categories with the EXPLOITATION flag compare; the new air is checked against the
    // per-occupant or per-surface cell that DefaultNewAirIsPerOccupant selects.
    if (!category || !category->Get_EXPLOITATION()) return false;
    const double newAir = CellNumberOf(*this, tags::zone::ZonesNewAir, 0);
    if (DefaultNewAirIsPerOccupant()) return newAir != CellNumberOf(*this, tags::zone::ZonesNewAirPerOccupant, 0);
    return newAir != CellNumberOf(*this, tags::zone::ZonesNewAirPerSurface, 0);
}

bool TXMLZone::IsWindowNEfficient()
{
    // An orientation counts only with some window area and a U value at most 90% of the reference:
    // with a reference of 2.0, U must be 1.8 or less.
    return CellNumberOf(*this, tags::zone::ZonesWindowAreaN, 0) > 0 &&
        GetWindowUN(Self()) <= 0.9 * GetReferenceWindowU(Self());
}
bool TXMLZone::IsWindowEEfficient()
{
    return CellNumberOf(*this, tags::zone::ZonesWindowAreaE, 0) > 0 &&
        GetWindowUE(Self()) <= 0.9 * GetReferenceWindowU(Self());
}
bool TXMLZone::IsWindowSEfficient()
{
    return CellNumberOf(*this, tags::zone::ZonesWindowAreaS, 0) > 0 &&
        GetWindowUS(Self()) <= 0.9 * GetReferenceWindowU(Self());
}
bool TXMLZone::IsWindowWEfficient()
{
    return CellNumberOf(*this, tags::zone::ZonesWindowAreaW, 0) > 0 &&
        GetWindowUW(Self()) <= 0.9 * GetReferenceWindowU(Self());
}
int TXMLZone::CountEfficientWindowOrientations()
{
    // From 0 to 4, one per qualifying orientation.
    return int(IsWindowNEfficient()) + int(IsWindowEEfficient()) + int(IsWindowSEfficient()) +
        int(IsWindowWEfficient());
}

bool TXMLZone::PackagedMonozoneSystem(bool AllowIndirect)
{
    auto system = GetCVC();
    // Packaged, monozone and not make-up air; an indirect system passes only when AllowIndirect is
    // set.
    return system && system->IsPackaged() && system->IsMonozone() && !system->IsMakeUpAir() &&
        (AllowIndirect || !system->IsIndirect());
}

bool TXMLZone::IsPoolZoneOfPackagedSystem()
{
    // Needs positive zone and pool areas; indirect systems are accepted here.
    return CellNumberOf(*this, tags::zone::ZonesArea, 0) > 0 && CellNumberOf(*this, tags::zone::ZonesPoolArea, 0) > 0 &&
        PackagedMonozoneSystem(true);
}

bool TXMLZone::IsFirstZoneOfPackagedSystemIn(bool (IXMLZoneContainer::*Option)())
{
    auto category = GetZoneCategory();
    // Option selects the category flag to test; the zone must also be on a direct packaged
    // monozone system and at position 1 of its list, not position 0.
    if (!category || !((*category).*Option)() || !PackagedMonozoneSystem(false)) return false;
    auto list = std::dynamic_pointer_cast<plat::TXMLNodeCollection>(ParentNode());
    return list && list->IndexOf(*this) == 1;
}

bool TXMLZone::IsFirstPoolZoneOfPackagedSystem() { return IsFirstZoneOfPackagedSystemIn(&IXMLZoneContainer::Get_POOL); }
bool TXMLZone::IsFirstCounterZoneOfPackagedSystem()
{
    return IsFirstZoneOfPackagedSystemIn(&IXMLZoneContainer::Get_CHILLED_COUNTER);
}
bool TXMLZone::IsWalkInCoolerZoneOfPackagedSystem()
{
    auto category = GetZoneCategory();
    return category && category->Get_WALK_IN_COOLER() && PackagedMonozoneSystem(false);
}

// The flavour falls back to flUnknown when no application object exists.
void TXMLZone::Repair() { RepairZone(*this, KALApplicationExists() ? KALApplication().Flavour() : flUnknown); }

// Delegates to the free function of the same name, as ConvertCookingToProcess does below.
void TXMLZone::SetSimplifiedGeometry(int WindowPct, bool PerimeterHeating, double Area, double RoofArea,
                                     double SlabArea)
{
    ::SetSimplifiedGeometry(*this, WindowPct, PerimeterHeating, Area, RoofArea, SlabArea);
}

void TXMLZone::ConvertCookingToProcess() { ::ConvertCookingToProcess(*this); }
