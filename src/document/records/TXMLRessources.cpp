/*
 * Maps the "Ressources" part of the document onto typed nodes and copies it into TXJItemList
 * objects. TXMLRessources registers its "Lists" child. When constructed, TXMLListsContainer builds
 * the "ItemList" collection, and each TXMLItemList builds its own "ListData" collection, so their
 * collection getters only hand back those stored pointers. Every other getter reads the node text
 * or attribute at call time and falls back to a default when the value is absent or not a number.
 * ReadItemLists walks the same path with FindChildNode and copies each list and item in turn.
 */
#include "TXMLRessources.h"

#include "XJ.EE.VarConvert.h"
#include "XJ.EE.kallib.h"

using plat::IntfCast;
using plat::XmlClass;

int TXMLListData::Get_ID() { return VarToIntegerDef(FindChildValue("ID"), 0); }
std::string TXMLListData::Get_Description() { return VarToStringDef(FindChildValue("Description"), std::string()); }
std::string TXMLListData::Get_DescriptionEn() { return VarToStringDef(FindChildValue("DescriptionEn"), std::string()); }
// Gives -1 when absent or not a number, so an item with no replacement does not read as ID 0.
int TXMLListData::Get_ReplacedByID() { return VarToIntegerDef(FindChildValue("ReplacedByID"), -1); }
std::string TXMLListData::Get_ExtendedDescription()
{
    return VarToStringDef(FindChildValue("ExtendedDescription"), std::string());
}
void TXMLListData::Set_ID(int Value) { SetChildValue("ID", Value); }
void TXMLListData::Set_Description(const std::string& Value) { SetChildValue("Description", Value); }
void TXMLListData::Set_DescriptionEn(const std::string& Value) { SetChildValue("DescriptionEn", Value); }
void TXMLListData::Set_ReplacedByID(int Value) { SetChildValue("ReplacedByID", Value); }
void TXMLListData::Set_ExtendedDescription(const std::string& Value) { SetChildValue("ExtendedDescription", Value); }

IXMLListDataPtr TXMLListDataList::Get_Item(int Index) { return IntfCast<IXMLListData>(Nodes(Index)); }
// An index of -1 appends at the end; Insert passes the caller's position instead.
IXMLListDataPtr TXMLListDataList::Add() { return IntfCast<IXMLListData>(AddItem(-1)); }
IXMLListDataPtr TXMLListDataList::Insert(int Index) { return IntfCast<IXMLListData>(AddItem(Index)); }

void TXMLItemList::AfterConstruction()
{
    // Must run at construction: Get_ListData returns this pointer, and nothing else sets it.
    FListdataList = CreateCollection<TXMLListDataList>("ListData", XmlClass<TXMLListData>());
}
std::string TXMLItemList::Get_Name() { return VarToStringDef(GetAttribute("Name"), std::string()); }
// Gives 0 when the attribute is absent or not a number.
int TXMLItemList::Get_DefaultID() { return VarToIntegerDef(GetAttribute("DefaultID"), 0); }
void TXMLItemList::Set_Name(const std::string& Value) { SetAttribute("Name", Value); }
void TXMLItemList::Set_DefaultID(int Value) { SetAttribute("DefaultID", Value); }

IXMLItemListPtr TXMLLists::Get_Item(int Index) { return IntfCast<IXMLItemList>(Nodes(Index)); }
IXMLItemListPtr TXMLLists::Add() { return IntfCast<IXMLItemList>(AddItem(-1)); }
IXMLItemListPtr TXMLLists::Insert(int Index) { return IntfCast<IXMLItemList>(AddItem(Index)); }

void TXMLListsContainer::AfterConstruction()
{
    FLists = CreateCollection<TXMLLists>("ItemList", XmlClass<TXMLItemList>());
}

void TXMLRessources::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("Lists", XmlClass<TXMLListsContainer>());
}
IXMLListsContainerPtr TXMLRessources::Get_Lists() { return ChildAs<IXMLListsContainer>("Lists"); }

std::vector<std::unique_ptr<TXJItemList>> ReadItemLists(IXMLVocationContainer& Root)
{
    std::vector<std::unique_ptr<TXJItemList>> result;
    // A null result at this step or the next ends the read and returns the still empty vector.
    auto ressources = IntfCast<IXMLRessources>(Root.FindChildNode("Ressources"));
    if (!ressources) return result;
    auto container = IntfCast<IXMLListsContainer>(ressources->FindChildNode("Lists"));
    if (!container) return result;
    IXMLListsPtr lists = container->Get_ItemList();
    for (int i = 0; i < lists->Count(); ++i) {
        IXMLItemListPtr source = lists->Get_Item(i);
        auto list = std::make_unique<TXJItemList>(source->Get_Name());
        list->SetDefaultID(source->Get_DefaultID());
        IXMLListDataListPtr items = source->Get_ListData();
        for (int k = 0; k < items->Count(); ++k) {
            IXMLListDataPtr item = items->Get_Item(k);
            // ReplacedByID reaches the list as -1 for items without one, as Get_ReplacedByID
            // gives.
            list->AddItem(item->Get_ID(), item->Get_Description(), item->Get_DescriptionEn(), item->Get_ReplacedByID());
        }
        // Lists are appended in document order, so index i of the result matches the i-th
        // "ItemList".
        result.push_back(std::move(list));
    }
    return result;
}
