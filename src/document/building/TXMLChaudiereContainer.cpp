#include "TXMLChaudiereContainer.h"

#include "XJ.EE.VarConvert.h"

using plat::IntfCast;
using plat::XmlClass;

void TXMLChaudiereContainer::AfterConstruction() { RegisterChildNode("Data", XmlClass<TXMLChaudiereDataContainer>()); }

IXMLChaudiereDataContainerPtr TXMLChaudiereContainer::Get_Data() { return ChildAs<IXMLChaudiereDataContainer>("Data"); }

void TXMLChaudiereDataContainer::AfterConstruction() { SetItemTag("DataItem", XmlClass<TXMLChaudiere>()); }

IXMLChaudierePtr TXMLChaudiereDataContainer::Get_Item(int Index) { return IntfCast<IXMLChaudiere>(Nodes(Index)); }
IXMLChaudierePtr TXMLChaudiereDataContainer::Add() { return IntfCast<IXMLChaudiere>(AddItem(-1)); }
IXMLChaudierePtr TXMLChaudiereDataContainer::Insert(int Index) { return IntfCast<IXMLChaudiere>(AddItem(Index)); }

IXMLChaudierePtr TXMLChaudiereDataContainer::FindGroupById(const std::string& Id) {
    if (Id.empty()) return nullptr;
    for (int i = 1; i < Count(); ++i) {
        auto item = Get_Item(i);
        if (item->Get_Id() == Id) return item;
    }
    return nullptr;
}

std::string TXMLChaudiere::Get_Id() { return VarToStringDef(ChildValue("Id"), ""); }
void TXMLChaudiere::Set_Id(const std::string& Value) { SetChildValue("Id", Value); }

IXMLVocationPtr TXMLChaudiere::GetVocation() {
    auto list = ParentNode();
    auto container = list ? list->ParentNode() : nullptr;
    return IntfCast<IXMLVocation>(container ? container->ParentNode() : nullptr);
}
