#pragma once
// The shape shared by the HVAC systems ("CVC"), the boiler groups ("Chaudiere") and the chiller groups
// ("Refroidisseur") of a building variant: a container holding the list "Data" of "DataItem" items, item 0
// the model item, each item identified by its "Id" and three steps below its variant.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "Plat.Text.h"

#include "Plat.XmlKeys.h"
#include "XJ.EE.XML.Building.TagImpl.h"

enum TXJTemperatureLevelType : std::uint8_t;

// The "Id" of an element, read without adding it (walks and look-ups must leave the document unchanged).
std::string ElementId(const plat::TXMLNode& Element);

class TXJProject;

// What the boiler and chiller groups share.
namespace plant {
// The document root above a group list ("Data", its container, "VocationItem", the root); none off the tree.
IXMLVocationContainerPtr RootOfList(const plat::TXMLNode& List);
// The groups' repair passes add groups only to documents of version 4.1 or later (major, then minor, as numbers).
bool VersionAddsGroups(const plat::TXMLNode& List);
// A refused addition: in the services' silent mode ufError joins the update flags and the silent-update error
// is raised; otherwise the warning is shown with OK.
void RefuseAddition(const std::string& Message);
// The name of a new group: "Sans titre" proposed in the dialog; false when cancelled.
bool AskNewName(const std::string& Caption, const std::string& Prompt, std::string& Name);
// The name entered in the dialog, Name proposed; false when cancelled.
bool AskName(const std::string& Caption, const std::string& Prompt, std::string& Name);
// A question with Yes and No; true for Yes.
bool AskYesNo(const std::string& Question);
// "Confirmez la suppression de « name » s'il vous plaît." with Yes and No.
bool ConfirmDeletion(const std::string& Name);
// The simulation model of the project services; none before start-up.
TXJProject* ModelProject();
// The study's "New" of the variant (False when missing), read without adding anything.
bool StudyIsNew(const IXMLVocationPtr& Vocation);
// Deep copy of an item appended to the list's child nodes; the copy's binding.
std::shared_ptr<plat::TXMLNode> AppendCopy(plat::TXMLNode& List, const plat::TXMLNode& Item);
// A number of the model (Model: TXJProject& -> double); the model's "missing" answer, -1, without a model or
// when the look-up raises. A negative answer is no default: the callers record none.
template <class F>
double FromModel(F Getter)
{
    TXJProject* model = ModelProject();
    if (!model) return -1;
    try {
        return Getter(*model);
    } catch (const std::exception&) {
        return -1;
    }
}
// A fresh unique "Id" for a new item.
std::string NewItemId();
// A copy of Item appended to its own list with a fresh "Id"; none when Item is in no list.
template <class IItem>
std::shared_ptr<IItem> CloneItem(plat::TXMLNode& Item)
{
    auto list = Item.ParentNode();
    if (!list) return nullptr;
    auto copy = plat::IntfCast<IItem>(AppendCopy(*list, Item));
    copy->Set_Id(NewItemId());
    return copy;
}
// A zone's refrigeration (chilled counters, walk-in coolers): the temperature level of a class by its position
// (0 low, 1 medium, 2 high; none otherwise).
TXJTemperatureLevelType RefrigerationLevelType(int Level);
// The zone's system when it can serve the refrigeration: packaged and monozone, not make-up air; none otherwise.
IXMLCVCPtr PackagedMonozoneSystem(const IXMLZonePtr& Zone);
// The heat recovery's fallback: none in a new construction, recovery in an existing building.
int RefrigerationRecoveryDefault(const IXMLZonePtr& Zone);
// Renames Self and its companion in the other building alike: NewName, or, when empty, the name entered in
// the dialog (Caption followed by the current name, Prompt); trimmed. False when cancelled.
template <class TSelf, class TCompanionPtr>
bool RenameGroupPair(TSelf& Self, const TCompanionPtr& Companion, const std::string& NewName,
                     const std::string& Caption, const std::string& Prompt)
{
    std::string name = NewName;
    if (name.empty()) {
        name = Self.Get_DisplayName();
        if (!AskName(Caption + name, Prompt, name)) return false;
    }
    name = plat::Trim(name);
    Self.Set_DisplayName(name);
    if (Companion) Companion->Set_DisplayName(name);
    return true;
}
// The user's agreement to delete Self, whose companion in the other building may go with it: when Ask,
// the deletion is confirmed and, when the companion was changed in the proposed building (Changed(companion)),
// Question decides whether it goes too. DeleteCompanion is cleared without a companion. False when refused.
template <class TSelf, class TCompanionPtr, class FChanged>
bool AgreeGroupDeletion(TSelf& Self, const TCompanionPtr& Companion, FChanged Changed, bool Allowed, bool Ask,
                        const char* Question, bool& DeleteCompanion)
{
    if (!Companion) DeleteCompanion = false;
    if (Allowed && Ask) {
        Allowed = ConfirmDeletion(Self.Get_DisplayName());
        if (Allowed && Companion) DeleteCompanion = !Changed(*Companion) || AskYesNo(Question);
    }
    return Allowed;
}
// Removes Self from its list (ListOf(node)), then its companion from its own when DeleteCompanion; both lists'
// priorities are limited again. False when Self is in no list.
template <class TSelf, class TCompanionPtr, class FListOf>
bool RemoveGroupPair(TSelf& Self, const TCompanionPtr& Companion, bool DeleteCompanion, FListOf ListOf)
{
    auto list = ListOf(Self);
    if (!list) return false;
    list->RemoveChild(Self);
    list->LimitPriorities();
    if (DeleteCompanion && Companion) {
        if (auto other = ListOf(*Companion)) {
            other->RemoveChild(*Companion);
            other->LimitPriorities();
        }
    }
    return true;
}
}   // namespace plant

// One item: its "Id" and its variant ("Data", the container, "VocationItem").
template <class IItem>
class TXMLPlantItem : public virtual IItem {
public:
    std::string Get_Id() override { return ElementId(*this); }
    void Set_Id(const std::string& Value) override { this->SetChildValue("Id", Value); }
    IXMLVocationPtr GetVocation() override
    {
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
    void Detached() override { FById.Clear(); }

    // The first item from position 1 (the model item is never found) whose "Id" equals Id exactly; none for
    // an empty Id. Adds nothing to the items.
    std::shared_ptr<IItem> FindItemById(const std::string& Id)
    {
        if (Id.empty()) return nullptr;
        return FById.Find(
            *this, 2, "Id", Id,
            [&](auto Visit) {
                const int count = this->Count();
                for (int i = 1; i < count; ++i) Visit(Get_Item(i));
            },
            [&](plat::TXMLNode& Element) -> std::shared_ptr<IItem> {
                if (Element.ParentNode().get() != this || Element.NodeName() != this->ItemTag() ||
                    this->Nodes(0).get() == &Element)
                    return nullptr;
                return std::dynamic_pointer_cast<IItem>(Element.shared_from_this());
            },
            [](IItem& Item) -> std::optional<std::string> {
                std::string id = ElementId(Item);
                if (id.empty()) return std::nullopt;
                return id;
            });
    }
    // The first item from position 1 whose "DisplayName" equals Name, every "§ " dropped and ASCII case
    // ignored; none for an empty Name. Adds nothing.
    std::shared_ptr<IItem> FindItemByName(const std::string& Name)
    {
        if (Name.empty()) return nullptr;
        const int count = this->Count();
        for (int i = 1; i < count; ++i) {
            auto item = Get_Item(i);
            if (SameNameIgnoringSection(XmlScalarText(*item, "DisplayName"), Name)) return item;
        }
        return nullptr;
    }

private:
    plat::TXMLKeyIndex<std::string, IItem> FById;
};

// The container and its "Data".
template <class IContainer, class IData, class TData>
class TXMLPlantContainer : public virtual IContainer {
public:
    std::shared_ptr<IData> Get_Data() override { return this->template ChildAs<IData>("Data"); }

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override { r.Add("Data", plat::XmlClass<TData>()); }
};
