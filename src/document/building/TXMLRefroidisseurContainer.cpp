#include "TXMLRefroidisseurContainer.h"

#include "XJ.EE.VarConvert.h"

using plat::IntfCast;
using plat::XmlClass;

void TXMLRefroidisseurContainer::AfterConstruction() { RegisterChildNode("Data", XmlClass<TXMLRefroidisseurDataContainer>()); }

IXMLRefroidisseurDataContainerPtr TXMLRefroidisseurContainer::Get_Data() { return ChildAs<IXMLRefroidisseurDataContainer>("Data"); }

void TXMLRefroidisseurDataContainer::AfterConstruction() { SetItemTag("DataItem", XmlClass<TXMLRefroidisseur>()); }

IXMLRefroidisseurPtr TXMLRefroidisseurDataContainer::Get_Item(int Index) { return IntfCast<IXMLRefroidisseur>(Nodes(Index)); }
IXMLRefroidisseurPtr TXMLRefroidisseurDataContainer::Add() { return IntfCast<IXMLRefroidisseur>(AddItem(-1)); }
IXMLRefroidisseurPtr TXMLRefroidisseurDataContainer::Insert(int Index) { return IntfCast<IXMLRefroidisseur>(AddItem(Index)); }

IXMLRefroidisseurPtr TXMLRefroidisseurDataContainer::FindGroupById(const std::string& Id) {
    if (Id.empty()) return nullptr;
    for (int i = 1; i < Count(); ++i) {
        auto item = Get_Item(i);
        if (item->Get_Id() == Id) return item;
    }
    return nullptr;
}

std::string TXMLRefroidisseur::Get_Id() { return VarToStringDef(ChildValue("Id"), ""); }
void TXMLRefroidisseur::Set_Id(const std::string& Value) { SetChildValue("Id", Value); }

IXMLVocationPtr TXMLRefroidisseur::GetVocation() {
    auto list = ParentNode();
    auto container = list ? list->ParentNode() : nullptr;
    return IntfCast<IXMLVocation>(container ? container->ParentNode() : nullptr);
}
