#include "TXMLVocationContainer.h"

#include "TXMLVocation.h"

using plat::IntfCast;

IXMLVocationPtr TXMLVocationList::Get_Item(int Index) {
    if (Index < 0 || Index >= Count()) return nullptr;
    return IntfCast<IXMLVocation>(Nodes(Index));
}

IXMLVocationPtr TXMLVocationList::Add() { return IntfCast<IXMLVocation>(AddItem(-1)); }

IXMLVocationPtr TXMLVocationList::Insert(int Index) { return IntfCast<IXMLVocation>(AddItem(Index)); }

void TXMLVocationContainer::AfterConstruction() {
    FVocationItem = CreateCollection<TXMLVocationList>("VocationItem", plat::XmlClass<TXMLVocation>());
}
