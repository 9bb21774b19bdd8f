#pragma once
// The shape shared by the HVAC systems ("CVC"), the boiler groups ("Chaudiere") and the chiller groups
// ("Refroidisseur") of a building variant: a container holding the list "Data" of "DataItem" items, item 0
// the model item, each item identified by its "Id" and three steps below its variant.
#include <memory>
#include <string>

#include "XJ.EE.XML.Building.TagImpl.h"

// The "Id" of an element, read without adding it (walks and look-ups must leave the document unchanged).
std::string ElementId(const plat::TXMLNode& Element);

// One item: its "Id" and its variant ("Data", the container, "VocationItem").
template <class IItem>
class TXMLPlantItem : public virtual IItem {
public:
    std::string Get_Id() override { return ElementId(*this); }
    void Set_Id(const std::string& Value) override { this->SetChildValue("Id", Value); }
    IXMLVocationPtr GetVocation() override {
        auto list = this->ParentNode();
        auto container = list ? list->ParentNode() : nullptr;
        return plat::IntfCast<IXMLVocation>(container ? container->ParentNode() : nullptr);
    }
};

// The list "Data" of the items.
template <class IData, class IItem, class TItem>
class TXMLPlantData : public virtual IData {
public:
    std::shared_ptr<IItem> Get_Item(int Index) override { return plat::IntfCast<IItem>(this->Nodes(Index)); }
    std::shared_ptr<IItem> Add() override { return plat::IntfCast<IItem>(this->AddItem(-1)); }
    std::shared_ptr<IItem> Insert(int Index) override { return plat::IntfCast<IItem>(this->AddItem(Index)); }

protected:
    void AfterConstruction() override { this->SetItemTag("DataItem", plat::XmlClass<TItem>()); }

    // The first item from position 1 (the model item is never found) whose "Id" equals Id exactly; none for
    // an empty Id. Adds nothing to the items.
    std::shared_ptr<IItem> FindItemById(const std::string& Id) {
        if (Id.empty()) return nullptr;
        const int count = this->Count();
        for (int i = 1; i < count; ++i) {
            auto item = Get_Item(i);
            if (ElementId(*item) == Id) return item;
        }
        return nullptr;
    }
    // The first item from position 1 whose "DisplayName" equals Name, every "§ " dropped and ASCII case
    // ignored; none for an empty Name. Adds nothing.
    std::shared_ptr<IItem> FindItemByName(const std::string& Name) {
        if (Name.empty()) return nullptr;
        const int count = this->Count();
        for (int i = 1; i < count; ++i) {
            auto item = Get_Item(i);
            if (SameNameIgnoringSection(XmlScalarText(*item, "DisplayName"), Name)) return item;
        }
        return nullptr;
    }
};

// The container and its "Data".
template <class IContainer, class IData, class TData>
class TXMLPlantContainer : public virtual IContainer {
public:
    std::shared_ptr<IData> Get_Data() override { return this->template ChildAs<IData>("Data"); }

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override { r.Add("Data", plat::XmlClass<TData>()); }
};
