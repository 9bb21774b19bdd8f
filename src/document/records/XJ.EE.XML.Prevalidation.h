#pragma once
// Prevalidation items, required documents (and the required-document templates): trees of one shape. A container holds a list of items;
// every item holds, as its last child, a container of the same kind for its nested items. An item finds its
// parent item through its container; a container finds the document root "Root" above it. Validity and
// acceptance (items), visibility and satisfaction (documents) combine through the nested items.
#include <string>

#include "XJ.EE.XML.Interfaces.h"

// The nearest "Root" above the node; none.
IXMLVocationContainerPtr NearestVocationContainer(const plat::TXMLNode& Node);
// The item that holds the container this item is listed in; none at the top of the tree.
template <class IItem>
std::shared_ptr<IItem> ParentItemOf(const plat::TXMLNode& Item)
{
    auto container = Item.ParentNode();
    auto holder = container ? container->ParentNode() : nullptr;
    return std::dynamic_pointer_cast<IItem>(holder);
}

// ---- Prevalidation items ----------------------------------------------------------------------------------

class IXMLPrevalidationItems : public virtual plat::TXMLNode {
public:
    virtual std::shared_ptr<IXMLPrevalidationItemList> Get_PrevalidationItem() = 0;
    // The lookups search this list only. The ID and UID ones append a new item whatever Create says.
    virtual std::shared_ptr<IXMLPrevalidationItem> FindOrAddByID(int ID, bool Create) = 0;
    virtual std::shared_ptr<IXMLPrevalidationItem> FindOrAddByUID(const std::string& UID, bool Create) = 0;
    virtual std::shared_ptr<IXMLPrevalidationItem> FindByName(const std::string& Name, bool Create) = 0;
    virtual IXMLVocationContainerPtr Get_VocationContainer() = 0;
    virtual void ResetValidity() = 0;   // "Valid" 1 on every item, nested ones too
};

class TXMLPrevalidationItem : public virtual IXMLPrevalidationItem {
public:
    int Get_ID() override;
    void Set_ID(int Value) override;
    std::string Get_Name() override;
    void Set_Name(const std::string& Value) override;
    std::string Get_UID() override;
    void Set_UID(const std::string& Value) override;
    bool Get_Valid() override;
    void Set_Valid(bool Value) override;
    std::string Get_Description() override;
    void Set_Description(const std::string& Value) override;
    std::string Get_Solution() override;
    void Set_Solution(const std::string& Value) override;
    std::string Get_Location() override;
    void Set_Location(const std::string& Value) override;
    int Get_MessageType() override;
    void Set_MessageType(int Value) override;
    IXMLElementCoquillePtr Get_Approved() override;
    IXMLElementCoquillePtr Get_Comments() override;
    IXMLPrevalidationItemsPtr Get_PrevalidationItems() override;
    std::shared_ptr<IXMLPrevalidationItem> Get_ParentItem() override;
    bool IsAccepted() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLPrevalidationItemList : public virtual IXMLPrevalidationItemList {
public:
    std::shared_ptr<IXMLPrevalidationItem> Get_Item(int Index) override;
    std::shared_ptr<IXMLPrevalidationItem> Add() override;
    std::shared_ptr<IXMLPrevalidationItem> Insert(int Index) override;
    std::shared_ptr<IXMLPrevalidationItem> AddNamed(const std::string& Name, std::uint8_t MessageType, int ID) override;
    int InvalidCount() override;
};

class TXMLPrevalidationItems : public virtual IXMLPrevalidationItems {
public:
    std::shared_ptr<IXMLPrevalidationItemList> Get_PrevalidationItem() override { return FItemList; }
    std::shared_ptr<IXMLPrevalidationItem> FindOrAddByID(int ID, bool Create) override;
    std::shared_ptr<IXMLPrevalidationItem> FindOrAddByUID(const std::string& UID, bool Create) override;
    std::shared_ptr<IXMLPrevalidationItem> FindByName(const std::string& Name, bool Create) override;
    IXMLVocationContainerPtr Get_VocationContainer() override;
    void ResetValidity() override;

protected:
    void AfterConstruction() override;

private:
    std::shared_ptr<IXMLPrevalidationItemList> FItemList;
};

// ---- Required documents -----------------------------------------------------------------------------------

class IXMLRequiredDocuments : public virtual plat::TXMLNode {
public:
    virtual std::shared_ptr<IXMLRequiredDocumentList> Get_RequiredDocument() = 0;
    // The lookups search this list only; the ID one appends a new document whatever Create says.
    virtual std::shared_ptr<IXMLRequiredDocument> FindOrAddByID(int ID, bool Create) = 0;
    virtual std::shared_ptr<IXMLRequiredDocument> FindByUID(const std::string& UID, bool Create) = 0;
    virtual std::shared_ptr<IXMLRequiredDocument> FindByName(const std::string& Name, bool Create) = 0;
    virtual IXMLVocationContainerPtr Get_VocationContainer() = 0;
    virtual void HideAll() = 0;   // "Visible" 0 on every document, nested ones too
};

class TXMLRequiredDocument : public virtual IXMLRequiredDocument {
public:
    int Get_ID() override;
    void Set_ID(int Value) override;
    std::string Get_Name() override;
    void Set_Name(const std::string& Value) override;
    std::string Get_UID() override;
    void Set_UID(const std::string& Value) override;
    bool Get_Visible() override;
    void Set_Visible(bool Value) override;
    std::string Get_Description() override;
    void Set_Description(const std::string& Value) override;
    IXMLElementCoquillePtr Get_Confirmed() override;
    IXMLElementCoquillePtr Get_Comments() override;
    IXMLRequiredDocumentsPtr Get_RequiredDocuments() override;
    std::shared_ptr<IXMLRequiredDocument> Get_ParentDocument() override;
    bool IsSatisfied() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLRequiredDocumentList : public virtual IXMLRequiredDocumentList {
public:
    std::shared_ptr<IXMLRequiredDocument> Get_Item(int Index) override;
    std::shared_ptr<IXMLRequiredDocument> Add() override;
    std::shared_ptr<IXMLRequiredDocument> Insert(int Index) override;
    std::shared_ptr<IXMLRequiredDocument> AddNamed(const std::string& Name, int ID) override;
    int VisibleCount() override;
};

class TXMLRequiredDocuments : public virtual IXMLRequiredDocuments {
public:
    std::shared_ptr<IXMLRequiredDocumentList> Get_RequiredDocument() override { return FItemList; }
    std::shared_ptr<IXMLRequiredDocument> FindOrAddByID(int ID, bool Create) override;
    std::shared_ptr<IXMLRequiredDocument> FindByUID(const std::string& UID, bool Create) override;
    std::shared_ptr<IXMLRequiredDocument> FindByName(const std::string& Name, bool Create) override;
    IXMLVocationContainerPtr Get_VocationContainer() override;
    void HideAll() override;

protected:
    void AfterConstruction() override;

private:
    std::shared_ptr<IXMLRequiredDocumentList> FItemList;
};
