#pragma once
// Prevalidation items, required documents and the templates of both: trees of one shape. A container holds a
// list of items; every item holds, as its last child, a container of the same kind for its nested items. An
// item finds its parent item through its container; a container finds the document root "Root" above it.
// Validity and acceptance (items), visibility and satisfaction (documents) combine through the nested items.
#include <string>
#include <vector>

#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.XML.RootServices.h"

// The value cells of a prevalidation item and of a required document.
namespace tags::prevalidationItem {
inline constexpr TXmlTag Approved{"Approved"};
inline constexpr TXmlTag Comments{"Comments"};
}   // namespace tags::prevalidationItem
namespace tags::requiredDocument {
inline constexpr TXmlTag Confirmed{"Confirmed"};
inline constexpr TXmlTag Comments{"Comments"};
}   // namespace tags::requiredDocument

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

// A scalar child of an element of these trees, read without adding it: 0 when absent or empty; numbers
// take "." or the user's decimal separator. Texts: TextOf.
inline double ChildNumberOf(const plat::TXMLNode& Node, const char* Name)
{
    return VarToDoubleDef(Node.FindChildValue(Name), 0);
}
inline int ChildIntegerOf(const plat::TXMLNode& Node, const char* Name)
{
    return VarToIntegerDef(Node.FindChildValue(Name), 0);
}

// The measures of a building variant that the evaluations check, in the order the measures document lists
// them; the listing ends at the first position that gives none (past the last one in new construction too).
inline std::vector<IXMLMesurePtr> ListedMesures(IXMLVocation& Building)
{
    std::vector<IXMLMesurePtr> result;
    auto mesures = plat::IntfCast<IXMLMesureCategoryContainer>(Building.FindChildNode("Mesures"));
    if (!mesures) return result;
    auto data = mesures->Get_MesureCategoryData();
    for (int n = 0;; ++n) {
        auto m = data->GetListedMesure(n);
        if (!m) break;
        result.push_back(std::move(m));
    }
    return result;
}

// ---- Template trees ---------------------------------------------------------------------------------------
// The prevalidation templates and the required-document templates share their list, their number, name,
// description and vocations, the depth-first search by number and the shape of their evaluation; each kind
// adds its own fields and criteria.

template <class ITemplate>
class IXMLTemplateListOf : public virtual plat::TXMLNodeCollection {
public:
    using Item = ITemplate;
    virtual std::shared_ptr<ITemplate> Get_Item(int Index) = 0;   // EListError out of range
    virtual std::shared_ptr<ITemplate> Add() = 0;
    virtual std::shared_ptr<ITemplate> Insert(int Index) = 0;
};

template <class IList>
class TXMLTemplateListOf : public virtual IList {
public:
    using Item = typename IList::Item;
    std::shared_ptr<Item> Get_Item(int Index) override { return plat::IntfCast<Item>(this->Nodes(Index)); }
    std::shared_ptr<Item> Add() override { return Insert(-1); }
    std::shared_ptr<Item> Insert(int Index) override { return plat::IntfCast<Item>(this->AddItem(Index)); }
};

template <class ITemplate>
class IXMLTemplateOf : public virtual plat::TXMLNode {
public:
    virtual int Get_ID() = 0;
    virtual void Set_ID(int Value) = 0;
    virtual std::string Get_Name() = 0;
    virtual void Set_Name(const std::string& Value) = 0;
    virtual std::string Get_Description() = 0;
    virtual void Set_Description(const std::string& Value) = 0;
    virtual std::string Get_Vocations() = 0;   // "1,3,5-8"; empty: any
    virtual void Set_Vocations(const std::string& Value) = 0;
    virtual std::shared_ptr<ITemplate> Get_ParentTemplate() = 0;   // none at the top
};

template <class ITemplate>
class TXMLTemplateOf : public virtual ITemplate {
public:
    int Get_ID() override { return ChildIntegerOf(*this, "ID"); }
    void Set_ID(int Value) override { this->SetChildValue("ID", Value); }
    std::string Get_Name() override { return TextOf(*this, "Name"); }
    void Set_Name(const std::string& Value) override { this->SetChildValue("Name", Value); }
    std::string Get_Description() override { return TextOf(*this, "Description"); }
    void Set_Description(const std::string& Value) override { this->SetChildValue("Description", Value); }
    std::string Get_Vocations() override { return TextOf(*this, "Vocations"); }
    void Set_Vocations(const std::string& Value) override { this->SetChildValue("Vocations", Value); }
    std::shared_ptr<ITemplate> Get_ParentTemplate() override { return ParentItemOf<ITemplate>(*this); }
};

// Results: the items or documents the templates make.
template <class ITemplate, class IResults>
class IXMLTemplatesOf : public virtual plat::TXMLNode {
public:
    // Depth first: each template, then its nested templates, before the next one.
    virtual std::shared_ptr<ITemplate> FindTemplateByID(int ID) = 0;
    // One result per template in Results (none: the open project's). Raises eKALException when there is no
    // project to read.
    virtual void Evaluate(std::shared_ptr<IResults> Results) = 0;
};

// The container of a tree: its list of ItemTag elements, each holding its nested templates under the
// container's own tag.
template <class ITemplates, class TList, class TTemplate>
class TXMLTemplatesOf : public virtual ITemplates {
public:
    using Item = typename TList::Item;
    TXMLTemplatesOf(const char* ItemTag, const char* NestedTag) : FItemTag(ItemTag), FNestedTag(NestedTag) {}
    std::shared_ptr<Item> FindTemplateByID(int ID) override
    {
        for (int i = 0; i < FTemplateList->Count(); ++i) {
            auto item = FTemplateList->Get_Item(i);
            if (item->Get_ID() == ID) return item;
            // Nested templates are searched without adding an empty container to the template.
            if (auto nested = plat::IntfCast<ITemplates>(item->FindChildNode(FNestedTag)))
                if (auto found = nested->FindTemplateByID(ID)) return found;
        }
        return nullptr;
    }

protected:
    void AfterConstruction() override
    {
        FTemplateList = this->template CreateCollection<TList>(FItemTag, plat::XmlClass<TTemplate>());
    }
    void Detached() override { FTemplateList.reset(); }

    std::shared_ptr<TList> FTemplateList;

private:
    const char* FItemTag;
    const char* FNestedTag;
};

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
