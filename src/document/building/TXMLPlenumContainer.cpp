/*
 * Keeps a list of "Plenum" items: AfterConstruction sets the item tag and class, and each accessor
 * casts the list's nodes to plenums.
 */
#include "TXMLPlenumContainer.h"

using plat::IntfCast;

void TXMLPlenumContainer::AfterConstruction() { SetItemTag("Plenum", plat::XmlClass<TXMLPlenum>()); }

IXMLPlenumPtr TXMLPlenumContainer::Get_Item(int Index) { return IntfCast<IXMLPlenum>(Nodes(Index)); }
IXMLPlenumPtr TXMLPlenumContainer::Add() { return IntfCast<IXMLPlenum>(AddItem(-1)); }
IXMLPlenumPtr TXMLPlenumContainer::Insert(int Index) { return IntfCast<IXMLPlenum>(AddItem(Index)); }
