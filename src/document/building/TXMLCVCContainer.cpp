#include "TXMLCVCContainer.h"

#include "XJ.EE.VarConvert.h"

using plat::IntfCast;
using plat::XmlClass;

void TXMLCVCContainer::AfterConstruction() { RegisterChildNode("Data", XmlClass<TXMLCVCDataContainer>()); }

IXMLCVCDataContainerPtr TXMLCVCContainer::Get_Data() { return ChildAs<IXMLCVCDataContainer>("Data"); }

void TXMLCVCDataContainer::AfterConstruction() { SetItemTag("DataItem", XmlClass<TXMLCVC>()); }

IXMLCVCPtr TXMLCVCDataContainer::Get_Item(int Index) { return IntfCast<IXMLCVC>(Nodes(Index)); }
IXMLCVCPtr TXMLCVCDataContainer::Add() { return IntfCast<IXMLCVC>(AddItem(-1)); }
IXMLCVCPtr TXMLCVCDataContainer::Insert(int Index) { return IntfCast<IXMLCVC>(AddItem(Index)); }

IXMLCVCPtr TXMLCVCDataContainer::FindSystemById(const std::string& Id) {
    if (Id.empty()) return nullptr;
    for (int i = 1; i < Count(); ++i) {
        auto item = Get_Item(i);
        if (item->Get_Id() == Id) return item;
    }
    return nullptr;
}

std::string TXMLCVC::Get_Id() { return VarToStringDef(ChildValue("Id"), ""); }
void TXMLCVC::Set_Id(const std::string& Value) { SetChildValue("Id", Value); }

IXMLVocationPtr TXMLCVC::GetVocation() {
    auto list = ParentNode();
    auto container = list ? list->ParentNode() : nullptr;
    return IntfCast<IXMLVocation>(container ? container->ParentNode() : nullptr);
}
