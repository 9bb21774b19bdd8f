#include "TXMLZoneCategoryContainer.h"

#include "TXMLPlantContainer.h"
#include "TXMLZone.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.kallib.h"

using plat::IntfCast;
using plat::XmlClass;

void TXMLZoneCategoryContainer::RegisterChildClasses(plat::TXMLRegistrations& r) const { XJ_ZONES_TAGS(XJ_TAG_REG) }

void TXMLZoneCategoryDataContainer::AfterConstruction() {
    SetItemTag("ZoneCategoryDataItem", XmlClass<TXMLZoneContainer>());
}

IXMLZoneContainerPtr TXMLZoneCategoryDataContainer::Get_Item(int Index) {
    return IntfCast<IXMLZoneContainer>(Nodes(Index));
}
IXMLZoneContainerPtr TXMLZoneCategoryDataContainer::Add() { return IntfCast<IXMLZoneContainer>(AddItem(-1)); }
IXMLZoneContainerPtr TXMLZoneCategoryDataContainer::Insert(int Index) {
    return IntfCast<IXMLZoneContainer>(AddItem(Index));
}

namespace {

// The zones of a category's list, from position 1, without adding the list.
template <class F>
IXMLZonePtr FirstZone(IXMLZoneContainer& Category, F Match) {
    auto data = std::dynamic_pointer_cast<IXMLDataContainer>(Category.FindChildNode("Data"));
    if (!data) return nullptr;
    for (int z = 1; z < data->Count(); ++z) {
        auto zone = data->Get_Item(z);
        if (Match(*zone)) return zone;
    }
    return nullptr;
}

} // namespace

IXMLZonePtr TXMLZoneCategoryDataContainer::FindZoneById(const std::string& Id) {
    if (Id.empty()) return nullptr;
    for (int c = 1; c < Count(); ++c)
        if (auto zone = FirstZone(*Get_Item(c), [&](IXMLZone& z) { return ElementId(z) == Id; })) return zone;
    return nullptr;
}

IXMLZonePtr TXMLZoneCategoryDataContainer::FindZoneByName(const std::string& Name) {
    if (Name.empty()) return nullptr;
    for (int c = 1; c < Count(); ++c)
        if (auto zone = FirstZone(*Get_Item(c), [&](IXMLZone& z) {
                return SameNameIgnoringSection(XmlScalarText(z, "DisplayName"), Name);
            }))
            return zone;
    return nullptr;
}

IXMLZoneContainerPtr TXMLZoneCategoryDataContainer::FindCategoryByIndex(int Index) {
    if (Index == 0) return nullptr;
    for (int c = 0; c < Count(); ++c) {
        auto category = Get_Item(c);
        if (category->Get_Index() == Index) return category;
    }
    return nullptr;
}

int TXMLZoneCategoryDataContainer::GetZoneCount() {
    int n = 0;
    for (int c = 1; c < Count(); ++c)
        if (auto data = std::dynamic_pointer_cast<IXMLDataContainer>(Get_Item(c)->FindChildNode("Data")))
            n += data->GetZoneCount();
    return n;
}

int TXMLZoneCategoryDataContainer::GetChilledCounterCount(const std::string& ExceptZoneId) {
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

int TXMLZoneContainer::Get_Index() { return VarToIntegerDef(FindChildValue("Index"), 0); }
void TXMLZoneContainer::Set_Index(int Value) { SetChildValue("Index", Value); }

bool TXMLZoneContainer::GetOptionBool(const char* Key) { return GetFlagBool(Get_Options(), Key); }
int TXMLZoneContainer::GetOptionInt(const char* Key) { return GetFlagInt(Get_Options(), Key); }
void TXMLZoneContainer::SetOptionBool(const char* Key, bool Value) {
    std::string options = Get_Options();
    Set_Options(SetFlagBool(options, Key, Value));
}
void TXMLZoneContainer::SetOptionInt(const char* Key, int Value) {
    std::string options = Get_Options();
    Set_Options(SetFlagInt(options, Key, Value));
}

void TXMLZoneContainer::DeleteCategory() {
    auto list = ParentNode();
    if (!list) return;
    auto zones = list->ParentNode();
    auto vocation = std::dynamic_pointer_cast<IXMLVocation>(zones ? zones->ParentNode() : nullptr);
    auto root = std::dynamic_pointer_cast<IXMLVocationContainer>(vocation ? vocation->ParentNode() : nullptr);
    if (root && root->Get_VocationItem()->IndexOf(*vocation) == 0) {
        auto self = std::dynamic_pointer_cast<IXMLZoneContainer>(shared_from_this());
        if (auto companion = FindCompanionZoneCategory(self)) companion->DeleteCategory();
    }
    list->RemoveChild(*this);
}

void TXMLDataContainer::AfterConstruction() { SetItemTag("DataItem", XmlClass<TXMLZone>()); }

IXMLZonePtr TXMLDataContainer::Get_Item(int Index) { return IntfCast<IXMLZone>(Nodes(Index)); }
IXMLZonePtr TXMLDataContainer::Add() { return IntfCast<IXMLZone>(AddItem(-1)); }
IXMLZonePtr TXMLDataContainer::Insert(int Index) { return IntfCast<IXMLZone>(AddItem(Index)); }

int TXMLDataContainer::GetZoneCount() { return Count() > 0 ? Count() - 1 : 0; }

int TXMLDataContainer::GetChilledCounterCount(const std::string& ExceptZoneId) {
    int n = 0;
    for (int z = 1; z < Count(); ++z) {
        auto zone = Get_Item(z);
        if (ElementId(*zone) == ExceptZoneId) continue;
        if (auto counters = std::dynamic_pointer_cast<IXMLZonesChilledCounters>(zone->FindChildNode("ZonesChilledCounters")))
            n += counters->GetCounterCount();
    }
    return n;
}
