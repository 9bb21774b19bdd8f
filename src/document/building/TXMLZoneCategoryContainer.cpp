#include "TXMLZoneCategoryContainer.h"

#include "TXMLPlantContainer.h"
#include "TXMLZone.h"
#include "XJ.EE.VarConvert.h"

using plat::IntfCast;
using plat::XmlClass;

void TXMLZoneCategoryContainer::RegisterChildClasses(plat::TXMLRegistrations& r) const {
    r.Add("ZoneCategoryData", XmlClass<TXMLZoneCategoryDataContainer>());
}

IXMLZoneCategoryDataContainerPtr TXMLZoneCategoryContainer::Get_ZoneCategoryData() {
    return ChildAs<IXMLZoneCategoryDataContainer>("ZoneCategoryData");
}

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

IXMLZonePtr TXMLZoneCategoryDataContainer::FindZoneById(const std::string& Id) {
    if (Id.empty()) return nullptr;
    for (int c = 1; c < Count(); ++c) {
        auto zones = Get_Item(c)->Get_Data();
        for (int z = 1; z < zones->Count(); ++z) {
            auto zone = zones->Get_Item(z);
            if (ElementId(*zone) == Id) return zone;
        }
    }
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

void TXMLZoneContainer::RegisterChildClasses(plat::TXMLRegistrations& r) const {
    r.Add("Data", XmlClass<TXMLDataContainer>());
}

int TXMLZoneContainer::Get_Index() { return VarToIntegerDef(FindChildValue("Index"), 0); }
void TXMLZoneContainer::Set_Index(int Value) { SetChildValue("Index", Value); }
IXMLDataContainerPtr TXMLZoneContainer::Get_Data() { return ChildAs<IXMLDataContainer>("Data"); }

void TXMLDataContainer::AfterConstruction() { SetItemTag("DataItem", XmlClass<TXMLZone>()); }

IXMLZonePtr TXMLDataContainer::Get_Item(int Index) { return IntfCast<IXMLZone>(Nodes(Index)); }
IXMLZonePtr TXMLDataContainer::Add() { return IntfCast<IXMLZone>(AddItem(-1)); }
IXMLZonePtr TXMLDataContainer::Insert(int Index) { return IntfCast<IXMLZone>(AddItem(Index)); }
