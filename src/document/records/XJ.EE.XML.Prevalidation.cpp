/*
 * Prevalidation items and required documents kept as XML nodes: each scalar field is a named child
 * element that is read and written by name, and each item registers its value cells and a nested
 * container of its own kind. Each container builds its list of items when it is constructed; the
 * lookups search that list and append new items to it. Validity, acceptance, visibility and
 * satisfaction are worked out recursively. An item whose nested list has entries takes its result
 * from them, and one with an empty or absent nested list falls back on its own fields.
 */
#include "XJ.EE.XML.Prevalidation.h"

#include "TXMLElementCoquille.h"
#include "XJ.EE.VarConvert.h"

using plat::IntfCast;
using plat::XmlClass;

namespace {

// An absent or empty child reads as 0. Callers therefore cannot tell a stored 0 from a missing
// value.
int IntegerOf(const plat::TXMLNode& Node, const char* Name) { return VarToIntegerDef(Node.FindChildValue(Name), 0); }

// The nested container's list of an item, without creating the container; none when it has no nested items.
template <class IContainer, class IList>
std::shared_ptr<IList> NestedList(const plat::TXMLNode& Item, const char* ContainerTag,
                                  std::shared_ptr<IList> (IContainer::*ListOf)())
{
    auto container = IntfCast<IContainer>(Item.FindChildNode(ContainerTag));
    if (!container) return nullptr;
    std::shared_ptr<IList> list = ((*container).*ListOf)();
    // An empty nested list counts as none, so callers treat an item with an empty nested container
    // like a leaf and use its own fields.
    return list->Count() > 0 ? list : nullptr;
}

// The item holding the container that holds this item; none at the top.
}   // namespace

IXMLVocationContainerPtr NearestVocationContainer(const plat::TXMLNode& Node)
{
    // Starts at the parent, so Node itself is never returned even if it is a vocation container;
    // the first ancestor that casts wins.
    for (auto n = Node.ParentNode(); n; n = n->ParentNode())
        if (auto root = std::dynamic_pointer_cast<IXMLVocationContainer>(n)) return root;
    return nullptr;
}

// ---- Prevalidation items ----------------------------------------------------------------------------------

void TXMLPrevalidationItem::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // The nested container is registered under the same tag that NestedList, ResetValidity and
    // Get_PrevalidationItems look up.
    r.Add("PrevalidationItems", XmlClass<TXMLPrevalidationItems>());
    r.Add(tags::prevalidationItem::Approved, XmlClass<TXMLElementCoquille>());
    r.Add(tags::prevalidationItem::Comments, XmlClass<TXMLElementCoquille>());
}

int TXMLPrevalidationItem::Get_ID() { return IntegerOf(*this, "ID"); }
void TXMLPrevalidationItem::Set_ID(int Value) { SetChildValue("ID", Value); }
std::string TXMLPrevalidationItem::Get_Name() { return TextOf(*this, "Name"); }
void TXMLPrevalidationItem::Set_Name(const std::string& Value) { SetChildValue("Name", Value); }
std::string TXMLPrevalidationItem::Get_UID() { return TextOf(*this, "UID"); }
void TXMLPrevalidationItem::Set_UID(const std::string& Value) { SetChildValue("UID", Value); }
bool TXMLPrevalidationItem::Get_Valid()
{
    // Absent, 0 or negative counts as invalid before any nested item is looked at. Example: Valid
    // "1" with nested items whose Valid values are 1 and 0 gives false.
    if (IntegerOf(*this, "Valid") <= 0) return false;
    auto nested = NestedList(*this, "PrevalidationItems", &IXMLPrevalidationItems::Get_PrevalidationItem);
    // Without nested items the item's own flag alone decides.
    if (!nested) return true;
    for (int i = 0; i < nested->Count(); ++i)
        if (!nested->Get_Item(i)->Get_Valid()) return false;
    return true;
}
// Stored as 1 or 0; reading accepts any positive number as true.
void TXMLPrevalidationItem::Set_Valid(bool Value) { SetChildValue("Valid", Value ? 1 : 0); }
std::string TXMLPrevalidationItem::Get_Description() { return TextOf(*this, "Description"); }
void TXMLPrevalidationItem::Set_Description(const std::string& Value) { SetChildValue("Description", Value); }
std::string TXMLPrevalidationItem::Get_Solution() { return TextOf(*this, "Solution"); }
void TXMLPrevalidationItem::Set_Solution(const std::string& Value) { SetChildValue("Solution", Value); }
std::string TXMLPrevalidationItem::Get_Location() { return TextOf(*this, "Location"); }
void TXMLPrevalidationItem::Set_Location(const std::string& Value) { SetChildValue("Location", Value); }
int TXMLPrevalidationItem::Get_MessageType() { return IntegerOf(*this, "MessageType"); }
void TXMLPrevalidationItem::Set_MessageType(int Value) { SetChildValue("MessageType", Value); }
IXMLElementCoquillePtr TXMLPrevalidationItem::Get_Approved()
{
    return ChildAs<IXMLElementCoquille>(tags::prevalidationItem::Approved);
}
IXMLElementCoquillePtr TXMLPrevalidationItem::Get_Comments()
{
    return ChildAs<IXMLElementCoquille>(tags::prevalidationItem::Comments);
}
IXMLPrevalidationItemsPtr TXMLPrevalidationItem::Get_PrevalidationItems()
{
    return ChildAs<IXMLPrevalidationItems>("PrevalidationItems");
}
std::shared_ptr<IXMLPrevalidationItem> TXMLPrevalidationItem::Get_ParentItem()
{
    return ParentItemOf<IXMLPrevalidationItem>(*this);
}
bool TXMLPrevalidationItem::IsAccepted()
{
    // Unlike Get_Valid, nested items decide acceptance alone here: the item's own Valid and
    // Approved are ignored when it has any.
    auto nested = NestedList(*this, "PrevalidationItems", &IXMLPrevalidationItems::Get_PrevalidationItem);
    if (nested) {
        for (int i = 0; i < nested->Count(); ++i)
            if (!nested->Get_Item(i)->IsAccepted()) return false;
        return true;
    }
    // A leaf is accepted when it is valid, or when it is invalid but explicitly approved.
    if (Get_Valid()) return true;
    // An absent Approved cell, or one with no readable boolean, counts as not approved.
    auto approved = IntfCast<IXMLElementCoquille>(FindChildNode(tags::prevalidationItem::Approved));
    return approved && approved->ValueAsBoolean(false);
}

std::shared_ptr<IXMLPrevalidationItem> TXMLPrevalidationItemList::Get_Item(int Index)
{
    return IntfCast<IXMLPrevalidationItem>(Nodes(Index));
}
std::shared_ptr<IXMLPrevalidationItem> TXMLPrevalidationItemList::Add()
{
    return IntfCast<IXMLPrevalidationItem>(AddItem(-1));
}
std::shared_ptr<IXMLPrevalidationItem> TXMLPrevalidationItemList::Insert(int Index)
{
    return IntfCast<IXMLPrevalidationItem>(AddItem(Index));
}
std::shared_ptr<IXMLPrevalidationItem> TXMLPrevalidationItemList::AddNamed(const std::string& Name,
                                                                           std::uint8_t MessageType, int ID)
{
    // Appends at the end. The MessageType byte is stored as an integer.
    auto item = Add();
    item->Set_Name(Name);
    item->Set_MessageType(MessageType);
    item->Set_ID(ID);
    return item;
}
int TXMLPrevalidationItemList::InvalidCount()
{
    // Counts invalid leaves only. An item with nested items adds their count instead of its own
    // flag. Example: A a valid leaf, B holding two invalid leaves while B's own Valid is 1, gives
    // 0 + 2 = 2.
    int n = 0;
    for (int i = 0; i < Count(); ++i) {
        auto item = Get_Item(i);
        auto nested = NestedList(*item, "PrevalidationItems", &IXMLPrevalidationItems::Get_PrevalidationItem);
        // The bool from the leaf test adds 1 when the item is invalid, 0 otherwise.
        n += nested ? nested->InvalidCount() : !item->Get_Valid();
    }
    return n;
}

void TXMLPrevalidationItems::AfterConstruction()
{
    // Get_PrevalidationItem and all lookups use FItemList, so they rely on this having run.
    FItemList = CreateCollection<TXMLPrevalidationItemList>("PrevalidationItem", XmlClass<TXMLPrevalidationItem>());
}
// Create is ignored: the first item with the ID wins among duplicates, and a miss always appends
// an item with only ID set.
std::shared_ptr<IXMLPrevalidationItem> TXMLPrevalidationItems::FindOrAddByID(int ID, bool /*Create*/)
{
    for (int i = 0; i < FItemList->Count(); ++i) {
        auto item = FItemList->Get_Item(i);
        if (item->Get_ID() == ID) return item;
    }
    auto item = FItemList->Add();
    item->Set_ID(ID);
    return item;
}
// UIDs compare exactly, case included. A miss always appends, as in FindOrAddByID.
std::shared_ptr<IXMLPrevalidationItem> TXMLPrevalidationItems::FindOrAddByUID(const std::string& UID, bool /*Create*/)
{
    for (int i = 0; i < FItemList->Count(); ++i) {
        auto item = FItemList->Get_Item(i);
        if (item->Get_UID() == UID) return item;
    }
    auto item = FItemList->Add();
    item->Set_UID(UID);
    return item;
}
std::shared_ptr<IXMLPrevalidationItem> TXMLPrevalidationItems::FindByName(const std::string& Name, bool Create)
{
    for (int i = 0; i < FItemList->Count(); ++i) {
        auto item = FItemList->Get_Item(i);
        if (item->Get_Name() == Name) return item;
    }
    // Only this lookup honours Create; without it a miss gives none and leaves the list unchanged.
    if (!Create) return nullptr;
    auto item = FItemList->Add();
    item->Set_Name(Name);
    return item;
}
IXMLVocationContainerPtr TXMLPrevalidationItems::Get_VocationContainer() { return NearestVocationContainer(*this); }
// Sets Valid to 1 on every item, nested ones too. It recurses through FindChildNode, so items
// without a nested container are not given one.
void TXMLPrevalidationItems::ResetValidity()
{
    for (int i = 0; i < FItemList->Count(); ++i) {
        auto item = FItemList->Get_Item(i);
        item->Set_Valid(true);
        if (auto nested = IntfCast<IXMLPrevalidationItems>(item->FindChildNode("PrevalidationItems")))
            nested->ResetValidity();
    }
}

// ---- Required documents -----------------------------------------------------------------------------------

void TXMLRequiredDocument::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("RequiredDocuments", XmlClass<TXMLRequiredDocuments>());
    r.Add(tags::requiredDocument::Confirmed, XmlClass<TXMLElementCoquille>());
    r.Add(tags::requiredDocument::Comments, XmlClass<TXMLElementCoquille>());
}

// Reads through IntegerOf, so an absent ID is 0 and matches a lookup for 0.
int TXMLRequiredDocument::Get_ID() { return IntegerOf(*this, "ID"); }
void TXMLRequiredDocument::Set_ID(int Value) { SetChildValue("ID", Value); }
std::string TXMLRequiredDocument::Get_Name() { return TextOf(*this, "Name"); }
void TXMLRequiredDocument::Set_Name(const std::string& Value) { SetChildValue("Name", Value); }
std::string TXMLRequiredDocument::Get_UID() { return TextOf(*this, "UID"); }
void TXMLRequiredDocument::Set_UID(const std::string& Value) { SetChildValue("UID", Value); }
// Absent, 0 or negative means hidden.
bool TXMLRequiredDocument::Get_Visible() { return IntegerOf(*this, "Visible") > 0; }
void TXMLRequiredDocument::Set_Visible(bool Value) { SetChildValue("Visible", Value ? 1 : 0); }
std::string TXMLRequiredDocument::Get_Description() { return TextOf(*this, "Description"); }
void TXMLRequiredDocument::Set_Description(const std::string& Value) { SetChildValue("Description", Value); }
IXMLElementCoquillePtr TXMLRequiredDocument::Get_Confirmed()
{
    return ChildAs<IXMLElementCoquille>(tags::requiredDocument::Confirmed);
}
IXMLElementCoquillePtr TXMLRequiredDocument::Get_Comments()
{
    return ChildAs<IXMLElementCoquille>(tags::requiredDocument::Comments);
}
IXMLRequiredDocumentsPtr TXMLRequiredDocument::Get_RequiredDocuments()
{
    return ChildAs<IXMLRequiredDocuments>("RequiredDocuments");
}
std::shared_ptr<IXMLRequiredDocument> TXMLRequiredDocument::Get_ParentDocument()
{
    return ParentItemOf<IXMLRequiredDocument>(*this);
}
// Nested documents, if any, decide alone; the document's own Visible and Confirmed are then
// ignored.
bool TXMLRequiredDocument::IsSatisfied()
{
    auto nested = NestedList(*this, "RequiredDocuments", &IXMLRequiredDocuments::Get_RequiredDocument);
    if (nested) {
        for (int i = 0; i < nested->Count(); ++i)
            if (!nested->Get_Item(i)->IsSatisfied()) return false;
        return true;
    }
    // A hidden leaf never blocks satisfaction. A visible leaf needs a Confirmed cell that reads
    // true, so an absent cell gives false.
    if (!Get_Visible()) return true;
    auto confirmed = IntfCast<IXMLElementCoquille>(FindChildNode(tags::requiredDocument::Confirmed));
    return confirmed && confirmed->ValueAsBoolean(false);
}

std::shared_ptr<IXMLRequiredDocument> TXMLRequiredDocumentList::Get_Item(int Index)
{
    return IntfCast<IXMLRequiredDocument>(Nodes(Index));
}
std::shared_ptr<IXMLRequiredDocument> TXMLRequiredDocumentList::Add()
{
    return IntfCast<IXMLRequiredDocument>(AddItem(-1));
}
std::shared_ptr<IXMLRequiredDocument> TXMLRequiredDocumentList::Insert(int Index)
{
    return IntfCast<IXMLRequiredDocument>(AddItem(Index));
}
// Appends at the end with only Name and ID set. Visible stays absent, so the document reads as
// hidden until Set_Visible(true).
std::shared_ptr<IXMLRequiredDocument> TXMLRequiredDocumentList::AddNamed(const std::string& Name, int ID)
{
    auto document = Add();
    document->Set_Name(Name);
    document->Set_ID(ID);
    return document;
}
int TXMLRequiredDocumentList::VisibleCount()
{
    // Counts visible leaves only. A document with nested documents adds their count, not its own
    // flag. Example: a visible leaf plus a parent holding one visible and one hidden leaf gives 1
    // + 1 = 2.
    int n = 0;
    for (int i = 0; i < Count(); ++i) {
        auto document = Get_Item(i);
        auto nested = NestedList(*document, "RequiredDocuments", &IXMLRequiredDocuments::Get_RequiredDocument);
        n += nested ? nested->VisibleCount() : document->Get_Visible();
    }
    return n;
}

void TXMLRequiredDocuments::AfterConstruction()
{
    // The lookups below use FItemList, so they rely on this having run.
    FItemList = CreateCollection<TXMLRequiredDocumentList>("RequiredDocument", XmlClass<TXMLRequiredDocument>());
}
// Create is ignored: a miss always appends a document with only ID set, and the first match wins
// among duplicate IDs.
std::shared_ptr<IXMLRequiredDocument> TXMLRequiredDocuments::FindOrAddByID(int ID, bool /*Create*/)
{
    for (int i = 0; i < FItemList->Count(); ++i) {
        auto document = FItemList->Get_Item(i);
        if (document->Get_ID() == ID) return document;
    }
    auto document = FItemList->Add();
    document->Set_ID(ID);
    return document;
}
// Unlike the prevalidation UID lookup, this one honours Create and returns none on a miss when it
// is false.
std::shared_ptr<IXMLRequiredDocument> TXMLRequiredDocuments::FindByUID(const std::string& UID, bool Create)
{
    for (int i = 0; i < FItemList->Count(); ++i) {
        auto document = FItemList->Get_Item(i);
        if (document->Get_UID() == UID) return document;
    }
    if (!Create) return nullptr;
    auto document = FItemList->Add();
    document->Set_UID(UID);
    return document;
}
std::shared_ptr<IXMLRequiredDocument> TXMLRequiredDocuments::FindByName(const std::string& Name, bool Create)
{
    for (int i = 0; i < FItemList->Count(); ++i) {
        auto document = FItemList->Get_Item(i);
        if (document->Get_Name() == Name) return document;
    }
    if (!Create) return nullptr;
    auto document = FItemList->Add();
    document->Set_Name(Name);
    return document;
}
IXMLVocationContainerPtr TXMLRequiredDocuments::Get_VocationContainer() { return NearestVocationContainer(*this); }
// Sets Visible to 0 on every document, nested ones too. It recurses only into nested containers
// that already exist, so none are created.
void TXMLRequiredDocuments::HideAll()
{
    for (int i = 0; i < FItemList->Count(); ++i) {
        auto document = FItemList->Get_Item(i);
        document->Set_Visible(false);
        if (auto nested = IntfCast<IXMLRequiredDocuments>(document->FindChildNode("RequiredDocuments")))
            nested->HideAll();
    }
}
