#pragma once
// The choice lists of the template document: "Ressources" / "Lists" / "ItemList" (attributes "Name" and
// "DefaultID") / "ListData" ("ID", "Description", "DescriptionEn", "ReplacedByID", "ExtendedDescription").
// Nothing is cached: every read goes to the document. At start-up the project-services object turns them
// into item lists once (ReadItemLists).
#include <memory>
#include <vector>

#include "XJ.EE.XML.Interfaces.h"

class TXJItemList;

class TXMLListData : public virtual IXMLListData {
public:
    int Get_ID() override;
    std::string Get_Description() override;
    std::string Get_DescriptionEn() override;
    int Get_ReplacedByID() override;
    std::string Get_ExtendedDescription() override;
    void Set_ID(int Value) override;
    void Set_Description(const std::string& Value) override;
    void Set_DescriptionEn(const std::string& Value) override;
    void Set_ReplacedByID(int Value) override;
    void Set_ExtendedDescription(const std::string& Value) override;
};

class TXMLListDataList : public virtual IXMLListDataList {
public:
    IXMLListDataPtr Get_Item(int Index) override;
    IXMLListDataPtr Add() override;
    IXMLListDataPtr Insert(int Index) override;
};

class TXMLItemList : public virtual IXMLItemList {
public:
    std::string Get_Name() override;
    IXMLListDataListPtr Get_ListData() override { return FListdataList; }
    int Get_DefaultID() override;
    void Set_Name(const std::string& Value) override;
    void Set_DefaultID(int Value) override;

protected:
    void AfterConstruction() override;

private:
    IXMLListDataListPtr FListdataList;
};

class TXMLLists : public virtual IXMLLists {
public:
    IXMLItemListPtr Get_Item(int Index) override;
    IXMLItemListPtr Add() override;
    IXMLItemListPtr Insert(int Index) override;
};

class TXMLListsContainer : public virtual IXMLListsContainer {
public:
    IXMLListsPtr Get_ItemList() override { return FLists; }

protected:
    void AfterConstruction() override;

private:
    IXMLListsPtr FLists;
};

class TXMLRessources : public virtual IXMLRessources {
public:
    IXMLListsContainerPtr Get_Lists() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

// The item lists of a "Ressources" element, in document order: each "ItemList" gives one list named by its
// "Name" with its "DefaultID", and each "ListData" one item (ID, descriptions, replacing ID).
// "ExtendedDescription" is not read. No "Ressources", or no "ItemList", gives no list. Adds nothing to the
// document.
std::vector<std::unique_ptr<TXJItemList>> ReadItemLists(IXMLVocationContainer& Root);
