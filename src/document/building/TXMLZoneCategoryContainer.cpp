/*
 * Holds the building's zone categories and the lookups, counts and sums over their zones. The
 * category list, each category's "Index" and "Options" flags and its zone list "Data" are the
 * layers a zone sits in. In the category list and in every zone list, position 0 holds a model
 * item: most loops and walks start at 1, and new zones are deep clones of the zone list's model.
 * Reads find children without adding them, so a category without "Data" contributes nothing.
 * Operations that change a reference building (category deletion, zone creation, import, system
 * creation) repeat on the companion building.
 */
#include "TXMLZoneCategoryContainer.h"

#include <cmath>
#include <optional>

#include "Plat.UIServices.h"
#include "TXJKALApplication.h"
#include "TXMLPlantContainer.h"
#include "TXMLZone.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.Building.Defaults.h"
#include "XJ.EE.XML.Building.Repair.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.XML.SectionRefresh.h"
#include "XJ.EE.XML.Vocation.Consts.h"
#include "XJ.EE.kallib.h"
#include "XJ.Localization.h"

using plat::IntfCast;
using plat::XmlClass;

void TXMLZoneCategoryContainer::RegisterChildClasses(plat::TXMLRegistrations& r) const { XJ_ZONES_TAGS(XJ_TAG_REG) }

void TXMLZoneCategoryDataContainer::AfterConstruction()
{
    SetItemTag("ZoneCategoryDataItem", XmlClass<TXMLZoneContainer>());
}

IXMLZoneContainerPtr TXMLZoneCategoryDataContainer::Get_Item(int Index)
{
    return IntfCast<IXMLZoneContainer>(Nodes(Index));
}
IXMLZoneContainerPtr TXMLZoneCategoryDataContainer::Add() { return IntfCast<IXMLZoneContainer>(AddItem(-1)); }
IXMLZoneContainerPtr TXMLZoneCategoryDataContainer::Insert(int Index)
{
    return IntfCast<IXMLZoneContainer>(AddItem(Index));
}

namespace {

// The zones of a category's list, from position 1, without adding the list.
template <class F>
IXMLZonePtr FirstZone(IXMLZoneContainer& Category, F Match)
{
    auto data = std::dynamic_pointer_cast<IXMLDataContainer>(Category.FindChildNode("Data"));
    if (!data) return nullptr;
    // Position 0 is the list's model zone and is never matched; the first zone for which Match
    // returns true is returned.
    for (int z = 1; z < data->Count(); ++z) {
        auto zone = data->Get_Item(z);
        if (Match(*zone)) return zone;
    }
    return nullptr;
}

}   // namespace

// Both id and index caches hold nodes of the tree this list has just left, so they are emptied
// here.
void TXMLZoneCategoryDataContainer::Detached()
{
    FZonesById.Clear();
    FCategoriesByIndex.Clear();
}

IXMLZonePtr TXMLZoneCategoryDataContainer::FindZoneById(const std::string& Id)
{
    // An empty Id never looks anything up, so zones without "Id" are not found through it.
    if (Id.empty()) return nullptr;
    // Category, its "Data", the zone and its "Id": four levels.
    return FZonesById.Find(
        *this, 4, "Id", Id,
        [&](auto Visit) {
            // The visitor reports every zone of every category from position 1; the lambda returns
            // false so FirstZone goes on to the next zone.
            for (int c = 1; c < Count(); ++c)
                FirstZone(*Get_Item(c), [&](IXMLZone& z) {
                    Visit(IntfCast<IXMLZone>(z.shared_from_this()));
                    return false;
                });
        },
        [&](plat::TXMLNode& Element) -> IXMLZonePtr {
            // A zone of a category's first "Data", neither the first zone nor in the first category.
            auto zone = std::dynamic_pointer_cast<IXMLZone>(Element.shared_from_this());
            auto data = zone ? std::dynamic_pointer_cast<IXMLDataContainer>(zone->ParentNode()) : nullptr;
            // An element qualifies only when it is a zone item of a zone list, is not that list's
            // model at position 0, and the list is the first "Data" of a non-model category of
            // this list.
            if (!data || zone->NodeName() != data->ItemTag() || data->Count() == 0 || data->Nodes(0) == zone)
                return nullptr;
            auto category = std::dynamic_pointer_cast<IXMLZoneContainer>(data->ParentNode());
            if (!category || category->FindChildNode("Data") != data || category->ParentNode().get() != this ||
                category->NodeName() != ItemTag() || Count() == 0 || Nodes(0) == category)
                return nullptr;
            return zone;
        },
        [](IXMLZone& Zone) -> std::optional<std::string> {
            // Zones whose "Id" is empty get no key, so they are never stored under an id.
            std::string id = ElementId(Zone);
            if (id.empty()) return std::nullopt;
            return id;
        });
}

// A linear search by display name through SameNameIgnoringSection; the first match in category and
// zone order wins, and an empty name gives null.
IXMLZonePtr TXMLZoneCategoryDataContainer::FindZoneByName(const std::string& Name)
{
    if (Name.empty()) return nullptr;
    for (int c = 1; c < Count(); ++c)
        if (auto zone = FirstZone(*Get_Item(c), [&](IXMLZone& z) {
                return SameNameIgnoringSection(XmlScalarText(z, "DisplayName"), Name);
            }))
            return zone;
    return nullptr;
}

IXMLZoneContainerPtr TXMLZoneCategoryDataContainer::FindCategoryByIndex(int Index)
{
    // Get_Index reads a missing or unreadable "Index" as 0, so Index 0 means "none" and is never
    // looked up.
    if (Index == 0) return nullptr;
    return FCategoriesByIndex.Find(
        *this, 2, "Index", Index,
        [&](auto Visit) {
            // Unlike the zone lookups, this visits from position 0, so the model category is
            // reported too.
            for (int c = 0; c < Count(); ++c) Visit(Get_Item(c));
        },
        [&](plat::TXMLNode& Element) -> IXMLZoneContainerPtr {
            if (Element.ParentNode().get() != this || Element.NodeName() != ItemTag()) return nullptr;
            return std::dynamic_pointer_cast<IXMLZoneContainer>(Element.shared_from_this());
        },
        [](IXMLZoneContainer& Category) -> std::optional<int> { return Category.Get_Index(); });
}

// Sums each category's zone count (its list's Count minus the model); categories without "Data"
// add 0.
int TXMLZoneCategoryDataContainer::GetZoneCount()
{
    int n = 0;
    for (int c = 1; c < Count(); ++c)
        if (auto data = std::dynamic_pointer_cast<IXMLDataContainer>(Get_Item(c)->FindChildNode("Data")))
            n += data->GetZoneCount();
    return n;
}

// Only categories flagged CHILLED_COUNTER contribute; the zone whose id equals ExceptZoneId is
// left out of each list's count.
int TXMLZoneCategoryDataContainer::GetChilledCounterCount(const std::string& ExceptZoneId)
{
    int n = 0;
    for (int c = 1; c < Count(); ++c) {
        auto category = Get_Item(c);
        if (!category->Get_CHILLED_COUNTER()) continue;
        if (auto data = std::dynamic_pointer_cast<IXMLDataContainer>(category->FindChildNode("Data")))
            n += data->GetChilledCounterCount(ExceptZoneId);
    }
    return n;
}

void TXMLZoneContainer::RegisterChildClasses(plat::TXMLRegistrations& r) const { XJ_ZONE_CATEGORY_TAGS(XJ_TAG_REG) }

// Missing or non-numeric "Index" reads as 0.
int TXMLZoneContainer::Get_Index() { return VarToIntegerDef(FindChildValue("Index"), 0); }
void TXMLZoneContainer::Set_Index(int Value) { SetChildValue("Index", Value); }

bool TXMLZoneContainer::GetOptionBool(const char* Key) { return GetFlagBool(Get_Options(), Key); }
int TXMLZoneContainer::GetOptionInt(const char* Key) { return GetFlagInt(Get_Options(), Key); }
// The flag string is read whole, one key is changed, and the result is written back, so the other
// keys are kept.
void TXMLZoneContainer::SetOptionBool(const char* Key, bool Value)
{
    std::string options = Get_Options();
    Set_Options(SetFlagBool(options, Key, Value));
}
void TXMLZoneContainer::SetOptionInt(const char* Key, int Value)
{
    std::string options = Get_Options();
    Set_Options(SetFlagInt(options, Key, Value));
}

// Expects the layout: categories list, "Zones", vocation, vocation container; without a parent
// nothing happens, not even on the companion.
void TXMLZoneContainer::DeleteCategory()
{
    auto list = ParentNode();
    if (!list) return;
    auto zones = list->ParentNode();
    auto vocation = std::dynamic_pointer_cast<IXMLVocation>(zones ? zones->ParentNode() : nullptr);
    auto root = std::dynamic_pointer_cast<IXMLVocationContainer>(vocation ? vocation->ParentNode() : nullptr);
    // Only a category of the vocation at position 0 of its container's list repeats the deletion
    // on its companion category, and it does so before touching its own zones.
    if (root && root->Get_VocationItem()->IndexOf(*vocation) == 0) {
        auto self = std::dynamic_pointer_cast<IXMLZoneContainer>(shared_from_this());
        if (auto companion = FindCompanionZoneCategory(self)) companion->DeleteCategory();
    }
    // The zones leave their systems first, so that no system keeps counting them.
    if (auto zones = std::dynamic_pointer_cast<IXMLDataContainer>(FindChildNode("Data")))
        for (int z = 1; z < zones->Count(); ++z) {
            auto zone = zones->Get_Item(z);
            if (!ZoneSystemId(*zone).empty()) zone->AssignCVC("", false);
        }
    // Removal comes last, after the zones have left their systems through AssignCVC with an empty
    // id.
    list->RemoveChild(*this);
}

void TXMLDataContainer::AfterConstruction() { SetItemTag("DataItem", XmlClass<TXMLZone>()); }

IXMLZonePtr TXMLDataContainer::Get_Item(int Index) { return IntfCast<IXMLZone>(Nodes(Index)); }
IXMLZonePtr TXMLDataContainer::Add() { return IntfCast<IXMLZone>(AddItem(-1)); }
IXMLZonePtr TXMLDataContainer::Insert(int Index) { return IntfCast<IXMLZone>(AddItem(Index)); }

// Position 0 is the model, so a list holding only the model, or an empty list, counts 0 zones.
int TXMLDataContainer::GetZoneCount() { return Count() > 0 ? Count() - 1 : 0; }

int TXMLDataContainer::GetChilledCounterCount(const std::string& ExceptZoneId)
{
    int n = 0;
    for (int z = 1; z < Count(); ++z) {
        auto zone = Get_Item(z);
        // A zone whose id equals ExceptZoneId adds nothing; a zone without the chilled counters
        // child adds nothing either.
        if (ElementId(*zone) == ExceptZoneId) continue;
        if (auto counters = std::dynamic_pointer_cast<IXMLZonesChilledCounters>(
                zone->FindChildNode(tags::zone::ZonesChilledCounters)))
            n += counters->GetCounterCount();
    }
    return n;
}

// ---- Walks over all zones -------------------------------------------------------------------------------------

IXMLZoneCategoryDataContainerPtr ZoneCategoriesOf(const plat::TXMLNode* Vocation)
{
    // Any missing level ("Zones" or "ZoneCategoryData") yields null.
    auto zones = Vocation ? Vocation->FindChildNode("Zones") : nullptr;
    return std::dynamic_pointer_cast<IXMLZoneCategoryDataContainer>(zones ? zones->FindChildNode("ZoneCategoryData")
                                                                          : nullptr);
}

std::string ZoneSystemId(const plat::TXMLNode& Zone) { return XmlScalarText(Zone, "CVC"); }
// A missing or non-positive "IsIndirectCVC" means the zone is served directly.
bool IsIndirectlyServed(const plat::TXMLNode& Zone) { return XmlScalarInt(Zone, "IsIndirectCVC", 0) > 0; }

// Adds the tag's number over all walked zones, with 0 for a zone without it; e.g. areas 120,
// missing and 80 sum to 200.
double TXMLZoneCategoryDataContainer::SumOver(TXmlTag Tag)
{
    double sum = 0;
    WalkZones(*this, [&](IXMLZoneContainer&, const IXMLZonePtr& z) {
        sum += CellNumberOf(*z, Tag, 0);
        return false;
    });
    return sum;
}

bool TXMLZoneCategoryDataContainer::AllZonesElectricOrHotWater()
{
    // The callback stops at the first zone that is neither electric nor hot water, so a null walk
    // result means all zones pass, including when there are no zones.
    return !WalkZones(*this, [](IXMLZoneContainer&, const IXMLZonePtr& z) { return !z->IsElectricOrHotWaterZone(); });
}

IXMLZonePtr TXMLZoneCategoryDataContainer::GetZone(int Position)
{
    if (Position < 0) return nullptr;
    int n = 0;
    // n counts every walked zone, so Position 0 is the first zone of the walk; a Position past the
    // last zone matches nothing.
    return WalkZones(*this, [&](IXMLZoneContainer&, const IXMLZonePtr&) { return n++ == Position; });
}

// Returns the first zone of system CVCId whose id differs from ExceptZoneId.
IXMLZonePtr TXMLZoneCategoryDataContainer::FindOtherZoneOfCVC(const std::string& CVCId, const std::string& ExceptZoneId)
{
    return WalkZones(*this, [&](IXMLZoneContainer&, const IXMLZonePtr& z) {
        return ZoneSystemId(*z) == CVCId && ElementId(*z) != ExceptZoneId;
    });
}

IXMLZonePtr TXMLZoneCategoryDataContainer::FindLargestZoneOfCVC(const std::string& CVCId)
{
    IXMLZonePtr largest;
    double area = 0;
    WalkZones(*this, [&](IXMLZoneContainer&, const IXMLZonePtr& z) {
        if (ZoneSystemId(*z) != CVCId) return false;
        const double a = CellNumberOf(*z, tags::zone::ZonesArea, 0);
        // The first zone of the system is taken even with area 0, and only a strictly larger area
        // replaces it; areas 50, 80, 80 yield the second zone.
        if (!largest || a > area) {
            largest = z;
            area = a;
        }
        return false;
    });
    return largest;
}

IXMLZonePtr TXMLZoneCategoryDataContainer::GetZoneOfCVC(const std::string& CVCId, int Position)
{
    int n = 0;
    return WalkZones(
        *this, [&](IXMLZoneContainer&, const IXMLZonePtr& z) { return ZoneSystemId(*z) == CVCId && n++ == Position; });
}

IXMLZonePtr TXMLZoneCategoryDataContainer::GetDirectZoneOfCVC(const std::string& CVCId, int Position)
{
    int n = 0;
    return WalkZones(*this, [&](IXMLZoneContainer&, const IXMLZonePtr& z) {
        return ZoneSystemId(*z) == CVCId && !IsIndirectlyServed(*z) && n++ == Position;
    });
}

IXMLZonePtr TXMLZoneCategoryDataContainer::GetIndirectZoneOfCVC(const std::string& CVCId, int Position)
{
    int n = 0;
    return WalkZones(*this, [&](IXMLZoneContainer&, const IXMLZonePtr& z) {
        return ZoneSystemId(*z) == CVCId && IsIndirectlyServed(*z) && n++ == Position;
    });
}

int TXMLZoneCategoryDataContainer::CountZonesOfCVC(const std::string& CVCId, int& Direct, int& Indirect)
{
    Direct = 0;
    Indirect = 0;
    WalkZones(*this, [&](IXMLZoneContainer&, const IXMLZonePtr& z) {
        // Both outputs are reset first, and each zone of the system adds one to the counter chosen
        // by its "IsIndirectCVC".
        if (ZoneSystemId(*z) == CVCId) ++(IsIndirectlyServed(*z) ? Indirect : Direct);
        return false;
    });
    return Direct + Indirect;
}

// Both totals sum the same "ZonesArea" cells.
double TXMLZoneCategoryDataContainer::GetTotalArea() { return SumOver(tags::zone::ZonesArea); }
double TXMLZoneCategoryDataContainer::GetTotalZonesArea() { return SumOver(tags::zone::ZonesArea); }
double TXMLZoneCategoryDataContainer::GetTotalExhaustDevicesFlow()
{
    return SumOver(tags::zone::ZonesEshaustDevicesFlow);
}
double TXMLZoneCategoryDataContainer::GetTotalRoofArea() { return SumOver(tags::zone::ZonesRoofArea); }

double TXMLZoneCategoryDataContainer::GetTotalGroundContactFloorArea()
{
    double sum = 0;
    WalkZones(*this, [&](IXMLZoneContainer&, const IXMLZonePtr& z) {
        sum += z->GetGroundContactFloorArea();
        return false;
    });
    return sum;
}

bool TXMLZoneCategoryDataContainer::HasCooking()
{
    return WalkZones(*this, [](IXMLZoneContainer&, const IXMLZonePtr& z) { return z->HasCooking(); }) != nullptr;
}

bool TXMLZoneCategoryDataContainer::HasUnassignedTerminalZone()
{
    return WalkZones(*this, [](IXMLZoneContainer&, const IXMLZonePtr& z) {
               const int type = CellIntOf(*z, tags::zone::ZonesCVCTerminalHeatingType, 0);
               // True for the first zone whose terminal heating type lies in 1442 to 1445 and
               // whose "CVC" is empty.
               return type >= 1442 && type <= 1445 && ZoneSystemId(*z).empty();
           }) != nullptr;
}

// A zone with no terminal heating type but a perimeter heating type, and no system, counts.
bool TXMLZoneCategoryDataContainer::HasUnassignedPerimeterHeatingZone()
{
    return WalkZones(*this, [](IXMLZoneContainer&, const IXMLZonePtr& z) {
               return CellIntOf(*z, tags::zone::ZonesCVCTerminalHeatingType, 0) == 0 &&
                   CellIntOf(*z, tags::zone::ZonesCVCTerminalPerimHeatingType, 0) != 0 && ZoneSystemId(*z).empty();
           }) != nullptr;
}

// Only zones of categories flagged CHILLED_COUNTER count, and only with a total counter length
// above 0; pools and walk-in coolers below follow the same pattern with their own flag.
bool TXMLZoneCategoryDataContainer::HasChilledCounters()
{
    return WalkZones(*this, [](IXMLZoneContainer& c, const IXMLZonePtr& z) {
               if (!c.Get_CHILLED_COUNTER()) return false;
               auto counters = std::dynamic_pointer_cast<IXMLZonesChilledCounters>(
                   z->FindChildNode(tags::zone::ZonesChilledCounters));
               return counters && counters->GetTotalCounterLength() > 0;
           }) != nullptr;
}

bool TXMLZoneCategoryDataContainer::HasWalkInCoolers()
{
    return WalkZones(*this, [](IXMLZoneContainer& c, const IXMLZonePtr& z) {
               if (!c.Get_WALK_IN_COOLER()) return false;
               auto coolers =
                   std::dynamic_pointer_cast<IXMLZonesWalkInCoolers>(z->FindChildNode(tags::zone::ZonesWalkInCoolers));
               return coolers && coolers->GetTotalCoolerArea() > 0;
           }) != nullptr;
}

bool TXMLZoneCategoryDataContainer::HasPools()
{
    return WalkZones(*this, [](IXMLZoneContainer& c, const IXMLZonePtr& z) {
               return c.Get_POOL() && CellNumberOf(*z, tags::zone::ZonesPoolArea, 0) > 0;
           }) != nullptr;
}

namespace {
// A divisor of 0 or below gives 0 rather than a division: roof area 200 over floor area 0 gives 0.
double Ratio(double Dividend, double Divisor) { return Divisor > 0 ? Dividend / Divisor : 0; }
}   // namespace

double TXMLZoneCategoryDataContainer::GetRoofToFloorRatio()
{
    return Ratio(GetTotalRoofArea(), GetTotalGroundContactFloorArea());
}
double TXMLZoneCategoryDataContainer::GetAreaToRoofRatio() { return Ratio(GetTotalArea(), GetTotalRoofArea()); }
double TXMLZoneCategoryDataContainer::GetAreaToFloorRatio()
{
    return Ratio(GetTotalArea(), GetTotalGroundContactFloorArea());
}
double TXMLZoneCategoryDataContainer::GetNorthToSouthWallRatio()
{
    return Ratio(SumOver(tags::zone::ZonesWallAreaN), SumOver(tags::zone::ZonesWallAreaS));
}
double TXMLZoneCategoryDataContainer::GetEastToWestWallRatio()
{
    return Ratio(SumOver(tags::zone::ZonesWallAreaE), SumOver(tags::zone::ZonesWallAreW));
}

bool TXMLZoneCategoryDataContainer::GetWallAreas(double& North, double& East, double& South, double& West)
{
    North = SumOver(tags::zone::ZonesWallAreaN);
    East = SumOver(tags::zone::ZonesWallAreaE);
    South = SumOver(tags::zone::ZonesWallAreaS);
    West = SumOver(tags::zone::ZonesWallAreW);
    return true;
}

bool TXMLZoneCategoryDataContainer::GetWindowToWallRatios(double& North, double& East, double& South, double& West)
{
    North = Ratio(SumOver(tags::zone::ZonesWindowAreaN), SumOver(tags::zone::ZonesWallAreaN));
    East = Ratio(SumOver(tags::zone::ZonesWindowAreaE), SumOver(tags::zone::ZonesWallAreaE));
    South = Ratio(SumOver(tags::zone::ZonesWindowAreaS), SumOver(tags::zone::ZonesWallAreaS));
    West = Ratio(SumOver(tags::zone::ZonesWindowAreaW), SumOver(tags::zone::ZonesWallAreW));
    return true;
}

double TXMLZoneCategoryDataContainer::GetWallToAreaShapeFactor()
{
    double north, east, south, west;
    GetWallAreas(north, east, south, west);
    const double area = GetTotalArea();
    // Square root of all wall area over total area: walls 400 over an area of 100 give 2; an area
    // of 0 gives 0.
    return area > 0 ? std::sqrt((north + east + south + west) / area) : 0;
}

// ---- Zones of one system ----------------------------------------------------------------------------------------

void TXMLZoneCategoryDataContainer::CopyTerminalSettingsToCVCZones(const std::string& CVCId,
                                                                   const IXMLZonePtr& SourceZone)
{
    // The empty-id guard matters because zones without a system have an empty "CVC" and would
    // otherwise all be treated as the system's zones.
    if (CVCId.empty() || !SourceZone) return;
    auto zones = ParentNode();
    auto vocation = zones ? zones->ParentNode() : nullptr;
    auto cvc = vocation ? vocation->FindChildNode("CVC") : nullptr;
    auto systems = std::dynamic_pointer_cast<IXMLCVCDataContainer>(cvc ? cvc->FindChildNode("Data") : nullptr);
    auto system = systems ? systems->FindSystemById(CVCId) : nullptr;
    // The system is found through the vocation's "CVC" then "Data"; only a polyzone system that is
    // not make-up air spreads its terminal settings.
    if (!system || !system->IsPolyzone() || system->IsMakeUpAir()) return;
    const std::string sourceId = SourceZone->Get_Id();
    IXMLZone& source = *SourceZone;
    WalkZones(*this, [&](IXMLZoneContainer&, const IXMLZonePtr& z) {
        // The source is recognised by its id, and zones of other systems are skipped; each
        // remaining zone receives the source's terminal type, energy, enabled flags, efficiencies
        // (heating also its PEBC value) and perimeter type.
        if (ElementId(*z) == sourceId || ZoneSystemId(*z) != CVCId) return false;
        auto type = z->Get_ZonesCVCTerminalHeatingType();
        type->Set_Value(source.Get_ZonesCVCTerminalHeatingType()->Get_Value());
        type->Set_ValueDouble(source.Get_ZonesCVCTerminalHeatingType()->Get_ValueDouble());
        auto energy = z->Get_ZonesCVCTerminalHeatingEnergy();
        energy->Set_Value(source.Get_ZonesCVCTerminalHeatingEnergy()->Get_Value());
        energy->Set_ValueDouble(source.Get_ZonesCVCTerminalHeatingEnergy()->Get_ValueDouble());
        z->Get_ZonesCVCTerminalHeatingEnabled()->Set_Value(source.Get_ZonesCVCTerminalHeatingEnabled()->Get_Value());
        auto heating = z->Get_ZonesCVCTerminalHeatingEfficiency();
        heating->Set_ValueDouble(source.Get_ZonesCVCTerminalHeatingEfficiency()->Get_ValueDouble());
        heating->Set_PEBCValueDouble(source.Get_ZonesCVCTerminalHeatingEfficiency()->Get_PEBCValueDouble());
        z->Get_ZonesCVCTerminalCoolingEnabled()->Set_Value(source.Get_ZonesCVCTerminalCoolingEnabled()->Get_Value());
        z->Get_ZonesCVCTerminalCoolingEfficiency()->Set_ValueDouble(
            source.Get_ZonesCVCTerminalCoolingEfficiency()->Get_ValueDouble());
        auto perimeter = z->Get_ZonesCVCTerminalPerimHeatingType();
        perimeter->Set_Value(source.Get_ZonesCVCTerminalPerimHeatingType()->Get_Value());
        perimeter->Set_ValueDouble(source.Get_ZonesCVCTerminalPerimHeatingType()->Get_ValueDouble());
        return false;
    });
}

void TXMLZoneCategoryDataContainer::UnassignCVC(const std::string& CVCId)
{
    // Without this guard an empty id would match every zone without a system and run AssignCVC on
    // each.
    if (CVCId.empty()) return;
    WalkZones(*this, [&](IXMLZoneContainer&, const IXMLZonePtr& z) {
        if (ZoneSystemId(*z) == CVCId) z->AssignCVC("", false);
        return false;
    });
}

void TXMLZoneCategoryDataContainer::ApplyDefaultTerminalEfficiencies()
{
    auto vocation = std::dynamic_pointer_cast<IXMLVocation>(ParentNode() ? ParentNode()->ParentNode() : nullptr);
    if (!vocation) return;
    // A new study or a proposed building receives the model efficiencies as default values;
    // otherwise they overwrite the values themselves.
    const bool asDefaults = vocation->Get_Etude()->Get_New()->ValueAsBoolean(false) || vocation->IsProposed();
    WalkZones(*this, [&](IXMLZoneContainer&, const IXMLZonePtr& z) {
        // Only zones whose terminal heating type is 1442 are given model efficiencies.
        if (z->Get_ZonesCVCTerminalHeatingType()->ValueAsInteger(0) != 1442) return false;
        // Starting at -1 means a value GetDefaultTerminalEfficiencies leaves unset stays negative
        // and is skipped below.
        double heating = -1;
        double cooling = -1;
        GetDefaultTerminalEfficiencies(z, heating, cooling);
        auto h = z->Get_ZonesCVCTerminalHeatingEfficiency();
        auto c = z->Get_ZonesCVCTerminalCoolingEfficiency();
        // A missing model value (negative) is written nowhere.
        if (asDefaults) {
            if (heating >= 0) h->Set_DefaultValueDouble(heating);
            if (cooling >= 0) c->Set_DefaultValueDouble(cooling);
        } else {
            if (heating >= 0) h->Set_ValueDouble(heating);
            if (cooling >= 0) c->Set_ValueDouble(cooling);
        }
        return false;
    });
}

void TXMLZoneCategoryDataContainer::RepairZones()
{
    // The flavour is read once for the whole walk; without the application every zone is repaired
    // under flUnknown.
    const TXJFlavour flavour = KALApplicationExists() ? KALApplication().Flavour() : flUnknown;
    WalkZones(*this, [&](IXMLZoneContainer&, const IXMLZonePtr& z) {
        RepairZone(*z, flavour);
        return false;
    });
}

bool TXMLDataContainer::CanAddZone()
{
    // A list without its model zone cannot clone one, so no zone can be added.
    if (Count() == 0) return false;
    auto category = std::dynamic_pointer_cast<IXMLZoneContainer>(ParentNode());
    const int count = GetZoneCount();
    // MaxOccurs caps the category: with MaxOccurs 3 and 3 zones no zone is added; a zone list
    // without a category parent skips this cap.
    if (category && category->Get_MaxOccurs() <= count) return false;
    auto vocation = Get_Item(0)->GetVocation();
    // The vocation is read from the model zone; a proposed building never adds zones directly.
    if (vocation && vocation->IsProposed()) return false;
    // An absolute cap: with 9998 zones one more is allowed, with 9999 none.
    return count < 9999;
}

IXMLZonePtr TXMLDataContainer::AddZone(const std::string& Name, bool ReadOnly, bool Mirror)
{
    // A refusal shows a warning and returns null, so callers must handle a null zone.
    if (!CanAddZone()) {
        FrameMessageDlg("Vous ne pouvez pas ajouter de zones car vous avez dépassé le nombre maximum.", plat::mtWarning,
                        {plat::mbOK}, 0);
        return nullptr;
    }
    std::string name = Name;
    // An empty Name opens a prompt seeded with the untitled caption; cancelling returns null, and
    // an input cleared to empty falls back to that caption.
    if (name.empty()) {
        auto& loc = GetLocalizer();
        const std::string untitled = loc.GetRessString(&STRSanstitre);
        name = untitled;
        if (!InputQueryDlg(loc.GetRessString(&STRCreationZone), loc.GetRessString(&STRIndiquelenomDelaZone) + " :",
                           name))
            return nullptr;
        if (name.empty()) name = untitled;
    }
    auto self = std::dynamic_pointer_cast<IXMLDataContainer>(shared_from_this());
    // The companion list is found before the insertion, and only when Mirror is set.
    IXMLDataContainerPtr companion = Mirror ? FindCompanionZoneList(self) : nullptr;

    // The new zone is a deep clone of the model at position 0, appended at the end, then named,
    // given a fresh id and repaired.
    auto zone = plat::IntfCast<IXMLZone>(InsertItem(-1, Get_Item(0)->CloneNode(true)));
    zone->Set_DisplayName(name);
    zone->Set_Id(NewUniqueID());
    if (ReadOnly) zone->Set_ReadOnly(1);
    RepairZone(*zone, KALApplicationExists() ? KALApplication().Flavour() : flUnknown);

    IXMLZonePtr copy;
    // The companion copy is cloned from the repaired zone, so both share the new "Id" and the
    // repaired cells.
    if (companion) copy = plat::IntfCast<IXMLZone>(companion->InsertItem(-1, zone->CloneNode(true)));
    auto vocation = zone->GetVocation();
    // Only a new study gets the default roof and wall insulation, on the zone and on its companion
    // copy when there is one.
    if (vocation && vocation->Get_Etude()->Get_New()->Get_ValueBoolean()) {
        for (const IXMLZonePtr& z : {zone, copy}) {
            if (!z) continue;
            ApplyDefaultRoofIsolation(z, true);
            ApplyDefaultWallIsolation(z, true);
        }
    }
    return zone;
}

bool TXMLDataContainer::ImportZone(const IXMLZonePtr& Source, bool Move, bool Update)
{
    return ImportZoneAs(Source, Move, Update, "");
}

bool TXMLDataContainer::ImportZoneAs(const IXMLZonePtr& Source, bool Move, bool Update, const std::string& Id)
{
    // A null source, or a list without its model zone, imports nothing and returns false.
    if (!Source || Count() == 0) return false;
    const bool reference = IsReferenceZone(*Source);
    // Only an updated import of a reference zone also imports its companion into the companion
    // category.
    IXMLZonePtr companionSource = Update && reference ? FindCompanionZone(Source) : nullptr;

    // Two zones of one building never share an "Id": a copy of one already here takes a fresh one.
    std::string id = Id;
    auto model = Get_Item(0);
    if (id.empty()) {
        auto vocation = model->GetVocation();
        auto categories = vocation ? vocation->Get_Zones()->Get_ZoneCategoryData() : nullptr;
        auto holder = categories ? categories->FindZoneById(Source->Get_Id()) : nullptr;
        // A fresh id is taken when a zone of this building already holds the source's id, except
        // when that zone is the source being moved; moving a zone within the building thus keeps
        // its id.
        if (holder && !(Move && holder.get() == Source.get())) id = NewUniqueID();
    }

    // A zone of another document is imported into this one, so that the copy is bound here.
    plat::XmlDocument& doc = OwnerDocument();
    // A source from this document is cloned; one from another document is imported into this one.
    auto node = &Source->OwnerDocument() == &doc ? Source->CloneNode(true) : Source->ImportNode(doc, true);
    auto copy = plat::IntfCast<IXMLZone>(InsertItem(-1, node));
    if (!id.empty()) copy->Set_Id(id);
    // The copy always starts without a system, and a terminal heating type the copy does not allow
    // is reset to 0.
    copy->Set_CVC("");
    if (!copy->IsTerminalHeatingTypeAllowed()) copy->SetTerminalHeatingType(0);

    if (Update) {
        // Without the application the update runs as new construction.
        const bool newConstruction = !KALApplicationExists() || KALApplication().ProjectKind() == pkNewConstruction;
        UpdateSection(model.get(), copy.get(), newConstruction, true);
        if (companionSource) {
            auto category = std::dynamic_pointer_cast<IXMLZoneContainer>(ParentNode());
            auto companion = category ? FindCompanionZoneCategory(category) : nullptr;
            auto list =
                companion ? std::dynamic_pointer_cast<TXMLDataContainer>(companion->FindChildNode("Data")) : nullptr;
            // The companion is imported with this copy's id, so that both buildings hold the pair
            // under the same "Id" when a fresh one was taken.
            if (list) list->ImportZoneAs(companionSource, Move, Update, id);
        }
        RepairZone(*copy, KALApplicationExists() ? KALApplication().Flavour() : flUnknown);
    }
    // The source leaves its parent only after the copy is in place; a source without a parent
    // stays where it is.
    if (Move)
        if (auto parent = Source->ParentNode()) parent->RemoveChild(*Source);
    return true;
}

IXMLCVCPtr TXMLZoneCategoryDataContainer::CreateSimplifiedSystem(const IXMLCVCDataContainerPtr& Systems, int TypeId,
                                                                 bool CoolingEnabled, const std::string* Name)
{
    IXJRootContainerHost* host = GetRootContainerHost();
    TXJItemList* types = host ? host->GetList("SystemType") : nullptr;
    // The type list is looked up by name; its entry is found from TypeId with a mask of 16.
    if (!types) return nullptr;   // the host has shown its message
    const TXJItemOfList item = types->GetItemByMaskedID(TypeId, 16);
    // The system is created under a placeholder name that Name or the generated system code
    // replaces below.
    auto system = Systems->AddSystem("temp", false);
    if (!system) return nullptr;   // refused with its own warning
    system->Get_SystemType()->Set_ValueDouble(item.ID);
    system->Get_SystemType()->Set_Value(item.Description);
    system->Get_CVCCentralCoolingEnabled()->Set_ValueBoolean(CoolingEnabled);
    if (Name)
        system->Set_DisplayName(*Name);
    else
        system->UpdateSystemCode();
    system->Repair();
    // The companion list receives a clone taken after the repair, and the companion's display name
    // is then set from the system.
    if (auto companions = FindCompanionCVCListOfCVC(system)) {
        companions->InsertItem(-1, system->CloneNode(true));
        if (auto companion = FindCompanionCVC(system)) companion->Set_DisplayName(system->Get_DisplayName());
    }
    return system;
}

void TXMLZoneCategoryDataContainer::GenerateSimplifiedModel(bool DivideArea, bool Stacked, double Area, int WindowRatio,
                                                            int SystemMode, bool PerimeterHeating, bool CoolingEnabled)
{
    // The model category is not counted; with DivideArea, 1000 over 3 categories becomes 333, and
    // 250 over 4 becomes 62.
    const int categories = Count() - 1;
    // std::nearbyint follows the default rounding mode: halves to the even neighbour.
    if (DivideArea && categories > 0) Area = std::nearbyint(Area / categories);
    auto vocation = std::dynamic_pointer_cast<IXMLVocation>(ParentNode() ? ParentNode()->ParentNode() : nullptr);
    IXMLCVCDataContainerPtr systems = vocation ? vocation->Get_CVC()->Get_Data() : nullptr;
    // Once a system is refused, no system step runs again in this pass.
    bool systemsAllowed = systems && (SystemMode == 1 || SystemMode == 2);
    IXMLCVCPtr shared;
    // Mode 1 builds one shared system of type 1217 for all zones; mode 2 builds one of type 1213
    // per zone; other modes build none.
    if (systemsAllowed && SystemMode == 1) {
        shared = CreateSimplifiedSystem(systems, 1217, CoolingEnabled, nullptr);
        systemsAllowed = shared != nullptr;
    }
    // The air flow each served zone adds to its system equals the rounded zone area.
    const double flow = std::nearbyint(Area);
    for (int c = 1; c <= categories; ++c) {
        auto category = Get_Item(c);
        auto data = category->Get_Data();
        // A category whose list holds only its model gets one zone named after the category,
        // mirrored to the companion; if AddZone refuses, the list stays empty and the loop below
        // does nothing.
        if (data->Count() == 1)
            if (auto list = std::dynamic_pointer_cast<TXMLDataContainer>(data))
                list->AddZone(category->Get_DisplayName(), false, true);
        const int zones = data->Count();
        for (int z = 1; z < zones; ++z) {
            auto zone = data->Get_Item(z);
            // Stacked puts the slab only on the first zone of the first category and the roof only
            // on the last zone of the last category: with two categories of two zones, category 1
            // zone 1 gets the slab, category 2 zone 2 the roof.
            const double slab = !Stacked || (c == 1 && z == 1) ? Area : 0.0;
            const double roof = !Stacked || (c == categories && z == zones - 1) ? Area : 0.0;
            auto companion = FindCompanionZone(zone);
            SetSimplifiedGeometry(*zone, WindowRatio, PerimeterHeating, Area, roof, slab);
            if (companion) SetSimplifiedGeometry(*companion, WindowRatio, PerimeterHeating, Area, roof, slab);
            // Geometry is set even after a refused system; only the system steps stop.
            if (!systemsAllowed) continue;
            IXMLCVCPtr system = shared;
            // In mode 2 every zone, pools and non-sharing categories included, gets its own
            // system; a refusal ends system creation for the rest of the pass.
            if (SystemMode == 2) {
                const std::string name = zone->Get_DisplayName();
                system = CreateSimplifiedSystem(systems, 1213, CoolingEnabled, &name);
                if (!system) {
                    systemsAllowed = false;
                    continue;
                }
            } else if (category->Get_POOL() || category->Get_NO_HVAC_SHARING()) {
                continue;
            }
            zone->AssignCVC(system->Get_Id(), false);
            if (companion) companion->AssignCVC(system->Get_Id(), false);
            // The rate grows by one zone's flow per assignment: three zones of 333 under one
            // system add 999; the companion system then takes the same total.
            auto rate = system->Get_CVCCentralAirFlowRate();
            rate->Set_ValueDouble(rate->Get_ValueDouble() + flow);
            if (auto companionSystem = FindCompanionCVC(system))
                companionSystem->Get_CVCCentralAirFlowRate()->Set_ValueDouble(rate->Get_ValueDouble());
        }
    }
}

// Each byte flag is true when nonzero; A, B, C and D become DivideArea, Stacked, PerimeterHeating
// and CoolingEnabled, and N1 and N2 the window ratio and system mode.
void TXMLZoneCategoryDataContainer::AutoFill(std::uint8_t A, std::uint8_t B, double Value, int N1, int N2,
                                             std::uint8_t C, std::uint8_t D)
{
    GenerateSimplifiedModel(A != 0, B != 0, Value, N1, N2, C != 0, D != 0);
}
