/*
 * Implements the measure-item list, which drops items that are no longer bound before it counts or
 * searches, and the companion lookups between a project's two building variants. The variant at
 * position 0 of its root's "VocationItem" list is the reference; its companion is the variant at
 * position 1, and every other variant's companion is the one at position 0. Each lookup climbs
 * parent links from an element to its owning variant, unless the caller names the variant. It then
 * walks down the companion by id, category index, temperature level, counter class or tag name.
 * FindCompanion dispatches on a cell's parent type and returns the same-named cell in the
 * companion element.
 */
#include "XJ.EE.XML.Interfaces.h"

#include "Plat.Exceptions.h"
#include "Plat.Text.h"
#include "Plat.XmlDocument.h"
#include "TXMLElementCoquille.h"

using plat::IntfCast;

namespace {

// One step up, checked against the interface expected there; none when there is no parent.
template <class I>
std::shared_ptr<I> Up(const plat::TXMLNode& node)
{
    return IntfCast<I>(node.ParentNode());
}

// The position of a variant in its root's list, -1 when it has no root.
int VocationPosition(const IXMLVocationPtr& Vocation)
{
    // Gives 0 for the reference variant and 1 for the second one; a variant that is detached from
    // any root gives -1, so it never counts as the reference.
    if (!Vocation) return -1;
    auto root = Up<IXMLVocationContainer>(*Vocation);
    if (!root) return -1;
    return root->Get_VocationItem()->IndexOf(Vocation);
}

// A variant named by the caller wins over the companion of own. Callers compute own only when no
// variant was given, so an explicit target skips the climb.
IXMLVocationPtr Target(const IXMLVocationPtr& given, const IXMLVocationPtr& own)
{
    return given ? given : CompanionVocation(own);
}

// The variant above "CVC", "Chaudiere" or "Refroidisseur" holding a list.
template <class Container>
IXMLVocationPtr VocationOfList(const plat::TXMLNode& list)
{
    // Two steps up, from the list to its container and from the container to its variant; a
    // missing level at either step gives none.
    auto container = Up<Container>(list);
    return container ? Up<IXMLVocation>(*container) : nullptr;
}

// A child of the companion's path, looked up without adding it: a lookup that finds nothing gives none and
// leaves the other variant as it was.
template <class I>
std::shared_ptr<I> Existing(const plat::TXMLNode& node, const char* tag)
{
    return IntfCast<I>(node.FindChildNode(tag));
}

// Takes the tag child of the target, then that child's "Data"; a missing level anywhere gives
// none.
template <class IContainer, class IData>
std::shared_ptr<IData> ExistingData(const IXMLVocationPtr& target, const char* tag)
{
    auto container = target ? Existing<IContainer>(*target, tag) : nullptr;
    return container ? Existing<IData>(*container, "Data") : nullptr;
}

// The zone holding a "ZonesChilledCounters" or "ZonesWalkInCoolers" element.
IXMLZonePtr ZoneOf(const plat::TXMLNode& element) { return Up<IXMLZone>(element); }

}   // namespace

// ---- TMesureItemList ---------------------------------------------------------------------------------------

void TMesureItemList::Prune() const
{
    // Null entries stay in the list; only non-null items whose node is no longer bound are erased,
    // so every count and index below refers to the pruned list.
    std::erase_if(FItems, [](const IXMLMesureItemPtr& item) { return item && !item->IsBound(); });
}

int TMesureItemList::Count() const
{
    Prune();
    return static_cast<int>(FItems.size());
}

const IXMLMesureItemPtr& TMesureItemList::Items(int Index) const
{
    // Count() prunes first, so the bound check and the indexing use the same list. Example: with
    // three items, one of them unbound, Count() is 2 and Index 2 raises EListError.
    if (Index < 0 || Index >= Count())
        throw plat::EListError("Index de liste hors limites (" + std::to_string(Index) + ")");
    return FItems[static_cast<std::size_t>(Index)];
}

int TMesureItemList::Add(IXMLMesureItemPtr Item)
{
    Prune();
    FItems.push_back(std::move(Item));
    // Gives the new item's index in the pruned list. Example: with two bound items, the new item
    // is at index 2.
    return Count() - 1;
}

void TMesureItemList::Insert(int Index, IXMLMesureItemPtr Item)
{
    // Index may equal Count(), which appends; positions count only the bound items that remain
    // after the prune.
    if (Index < 0 || Index > Count())
        throw plat::EListError("Index de liste hors limites (" + std::to_string(Index) + ")");
    FItems.insert(FItems.begin() + Index, std::move(Item));
}

IXMLMesureItemPtr TMesureItemList::Extract(const IXMLMesureItemPtr& Item)
{
    // IndexOf prunes, so an unbound item is not found here and gives none.
    const int i = IndexOf(Item);
    if (i < 0) return nullptr;
    // The removed item goes to the caller; the list keeps no reference to it.
    IXMLMesureItemPtr r = std::move(FItems[static_cast<std::size_t>(i)]);
    FItems.erase(FItems.begin() + i);
    return r;
}

int TMesureItemList::Remove(const IXMLMesureItemPtr& Item)
{
    // Gives the position the item had, or -1 when it was not in the list.
    const int i = IndexOf(Item);
    if (i >= 0) FItems.erase(FItems.begin() + i);
    return i;
}

// Items are matched by pointer identity, not by their content.
int TMesureItemList::IndexOf(const IXMLMesureItemPtr& Item) const
{
    Prune();
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i] == Item) return static_cast<int>(i);
    return -1;
}

// On an empty list Items raises EListError, just as Last does through Items(-1).
const IXMLMesureItemPtr& TMesureItemList::First() const { return Items(0); }
const IXMLMesureItemPtr& TMesureItemList::Last() const { return Items(Count() - 1); }

// ---- Root binding, emptiness, reference tests -----------------------------------------------------------------

IXMLVocationContainerPtr GetVocationRoot(plat::XmlDocument& Document, plat::TXMLNodeClass RootClass)
{
    // Binds the document's "Root" element with RootClass; the cast gives none when the bound node
    // is not a vocation container.
    return IntfCast<IXMLVocationContainer>(plat::GetDocBinding(Document, "Root", RootClass));
}

bool IsEmptyElement(const plat::TXMLNode& Node)
{
    // A coquille element holding only text counts as empty; any other node must serialize as a
    // self-closing tag, ending in "/>".
    if (dynamic_cast<const IXMLElementCoquille*>(&Node) && Node.IsTextElement()) return true;
    return plat::EndsStr("/>", Node.XML());
}

bool IsChildOfReferenceVocation(const plat::TXMLNode& Element)
{
    // Only the element's direct parent is tested, so an element that sits deeper under the
    // reference variant gives false.
    return VocationPosition(Up<IXMLVocation>(Element)) == 0;
}

// Each of these four tests goes through the object's own GetVocation, so the object can sit at any
// depth under its variant.
bool IsReferenceZone(IXMLZone& Zone) { return VocationPosition(Zone.GetVocation()) == 0; }
bool IsReferenceCVC(IXMLCVC& System) { return VocationPosition(System.GetVocation()) == 0; }
bool IsReferenceChaudiere(IXMLChaudiere& Group) { return VocationPosition(Group.GetVocation()) == 0; }
bool IsReferenceRefroidisseur(IXMLRefroidisseur& Group) { return VocationPosition(Group.GetVocation()) == 0; }

IXMLVocationPtr CompanionVocation(const IXMLVocationPtr& Vocation)
{
    if (!Vocation) return nullptr;
    auto root = Up<IXMLVocationContainer>(*Vocation);
    if (!root) return nullptr;
    auto list = root->Get_VocationItem();
    // Index 0 maps to item 1, and any other index maps to item 0, including -1 for a variant that
    // is not in the list. Example: the variant at position 1 gives the reference.
    return list->Get_Item(list->IndexOf(Vocation) == 0 ? 1 : 0);
}

// ---- Companion lookups ------------------------------------------------------------------------------------

IXMLEtudeContainerPtr FindCompanionEtude(const IXMLEtudeContainerPtr& Etude, const IXMLVocationPtr& Vocation)
{
    if (!Etude) return nullptr;
    // A study's own variant is its direct parent.
    auto target = Target(Vocation, Vocation ? nullptr : Up<IXMLVocation>(*Etude));
    return target ? target->Get_Etude() : nullptr;
}

IXMLZoneContainerPtr FindCompanionZoneCategory(const IXMLZoneContainerPtr& Category, const IXMLVocationPtr& Vocation)
{
    if (!Category) return nullptr;
    IXMLVocationPtr own;
    if (!Vocation) {
        auto data = Up<IXMLZoneCategoryDataContainer>(*Category);
        auto zones = data ? Up<IXMLZoneCategoryContainer>(*data) : nullptr;
        // A category's own variant is three levels up: from the category to "ZoneCategoryData", to
        // "Zones", to the variant.
        own = zones ? Up<IXMLVocation>(*zones) : nullptr;
    }
    auto target = Target(Vocation, own);
    if (!target) return nullptr;
    // The companion category is matched by its "Index", not by its position in the list.
    return target->Get_Zones()->Get_ZoneCategoryData()->FindCategoryByIndex(Category->Get_Index());
}

IXMLZonePtr FindCompanionZone(const IXMLZonePtr& Zone, const IXMLVocationPtr& Vocation)
{
    if (!Zone) return nullptr;
    auto target = Target(Vocation, Vocation ? nullptr : Zone->GetVocation());
    // Only lookups that add nothing are used, so a companion without zones gives none; the zone is
    // matched by its id.
    auto zones = target ? Existing<IXMLZoneCategoryContainer>(*target, "Zones") : nullptr;
    auto categories = zones ? Existing<IXMLZoneCategoryDataContainer>(*zones, "ZoneCategoryData") : nullptr;
    return categories ? categories->FindZoneById(Zone->Get_Id()) : nullptr;
}

IXMLDataContainerPtr FindCompanionZoneList(const IXMLDataContainerPtr& ZoneList, const IXMLVocationPtr& Vocation)
{
    if (!ZoneList) return nullptr;
    // The list's parent is its category; the result is the "Data" of the companion category.
    auto category = Up<IXMLZoneContainer>(*ZoneList);
    if (!category) return nullptr;
    auto companion = FindCompanionZoneCategory(category, Vocation);
    return companion ? companion->Get_Data() : nullptr;
}

IXMLCVCPtr FindCompanionCVC(const IXMLCVCPtr& System, const IXMLVocationPtr& Vocation)
{
    if (!System) return nullptr;
    auto target = Target(Vocation, Vocation ? nullptr : System->GetVocation());
    // The system is matched by id in the companion's existing "CVC" "Data".
    auto list = ExistingData<IXMLCVCContainer, IXMLCVCDataContainer>(target, "CVC");
    return list ? list->FindSystemById(System->Get_Id()) : nullptr;
}

IXMLCVCDataContainerPtr FindCompanionCVCList(const IXMLCVCDataContainerPtr& SystemList, const IXMLVocationPtr& Vocation)
{
    if (!SystemList) return nullptr;
    // Finds the list's own variant through its container; the companion list is reached through
    // accessors, unlike the by-id lookups.
    auto target = Target(Vocation, Vocation ? nullptr : VocationOfList<IXMLCVCContainer>(*SystemList));
    return target ? target->Get_CVC()->Get_Data() : nullptr;
}

IXMLCVCDataContainerPtr FindCompanionCVCListOfCVC(const IXMLCVCPtr& System, const IXMLVocationPtr& Vocation)
{
    if (!System) return nullptr;
    auto target = Target(Vocation, Vocation ? nullptr : System->GetVocation());
    return target ? target->Get_CVC()->Get_Data() : nullptr;
}

IXMLChaudierePtr FindCompanionChaudiere(const IXMLChaudierePtr& Group, const IXMLVocationPtr& Vocation)
{
    if (!Group) return nullptr;
    auto target = Target(Vocation, Vocation ? nullptr : Group->GetVocation());
    // The group is matched by id, as for systems, in the companion's existing "Chaudiere" "Data".
    auto list = ExistingData<IXMLChaudiereContainer, IXMLChaudiereDataContainer>(target, "Chaudiere");
    return list ? list->FindGroupById(Group->Get_Id()) : nullptr;
}

IXMLChaudiereDataContainerPtr FindCompanionChaudiereList(const IXMLChaudiereDataContainerPtr& GroupList,
                                                         const IXMLVocationPtr& Vocation)
{
    if (!GroupList) return nullptr;
    auto target = Target(Vocation, Vocation ? nullptr : VocationOfList<IXMLChaudiereContainer>(*GroupList));
    return target ? target->Get_Chaudiere()->Get_Data() : nullptr;
}

IXMLRefroidisseurPtr FindCompanionRefroidisseur(const IXMLRefroidisseurPtr& Group, const IXMLVocationPtr& Vocation)
{
    if (!Group) return nullptr;
    auto target = Target(Vocation, Vocation ? nullptr : Group->GetVocation());
    // The same search by id, in the companion's existing "Refroidisseur" "Data".
    auto list = ExistingData<IXMLRefroidisseurContainer, IXMLRefroidisseurDataContainer>(target, "Refroidisseur");
    return list ? list->FindGroupById(Group->Get_Id()) : nullptr;
}

IXMLRefroidisseurDataContainerPtr FindCompanionRefroidisseurList(const IXMLRefroidisseurDataContainerPtr& GroupList,
                                                                 const IXMLVocationPtr& Vocation)
{
    if (!GroupList) return nullptr;
    auto target = Target(Vocation, Vocation ? nullptr : VocationOfList<IXMLRefroidisseurContainer>(*GroupList));
    return target ? target->Get_Refroidisseur()->Get_Data() : nullptr;
}

IXMLZonesChilledCountersPtr FindCompanionZonesChilledCounters(const IXMLZonesChilledCountersPtr& Counters,
                                                              const IXMLVocationPtr& Vocation)
{
    if (!Counters) return nullptr;
    // The counters element's own zone gives the companion zone, and that zone gives its own
    // counters element.
    auto zone = FindCompanionZone(ZoneOf(*Counters), Vocation);
    return zone ? zone->Get_ZonesChilledCounters() : nullptr;
}

namespace {

// The class of Class's level in a companion zone, its counters' element added when missing (as the class is).
IXMLChilledCounterTypePtr CounterClassOf(const IXMLZonePtr& Zone, IXMLChilledCounterType& Class)
{
    if (!Zone) return nullptr;
    auto other = Zone->Get_ZonesChilledCounters();
    // Level 0 maps to the low-temperature class, 1 to mid and 2 to high; any other level gives
    // none. Example: level 1 gives the mid-temperature class.
    switch (Class.GetLevel()) {
    case 0: return other->Get_LowTempChilledCounter();
    case 1: return other->Get_MidTempChilledCounter();
    case 2: return other->Get_HighTempChilledCounter();
    default: return nullptr;
    }
}

IXMLWalkInCoolerTypePtr CoolerClassOf(const IXMLZonePtr& Zone, IXMLWalkInCoolerType& Class)
{
    if (!Zone) return nullptr;
    auto other = Zone->Get_ZonesWalkInCoolers();
    // Walk-in coolers have only two levels, so level 2 gives none here.
    switch (Class.GetLevel()) {
    case 0: return other->Get_LowTempWalkInCooler();
    case 1: return other->Get_MidTempWalkInCooler();
    default: return nullptr;
    }
}

// The counter's class ("DataItem" in "Data" in "ChilledCounter" in its temperature class).
IXMLChilledCounterTypePtr ClassOfCounter(const IXMLChilledCounter& Counter)
{
    auto data = Up<IXMLChilledCounterContainerData>(Counter);
    auto container = data ? Up<IXMLChilledCounterContainer>(*data) : nullptr;
    return container ? Up<IXMLChilledCounterType>(*container) : nullptr;
}

IXMLChilledCounterPtr CounterOfClassIn(const IXMLChilledCounterTypePtr& CompanionClass,
                                       const IXMLChilledCounter& Counter)
{
    if (!CompanionClass) return nullptr;
    const auto cell = Counter.FindChildNode(tags::chilledCounter::ChilledCounterClass);   // read, not added
    // The companion counter is matched by the integer in the "ChilledCounterClass" cell. A counter
    // without that cell searches for class 0.
    return CompanionClass->Get_ChilledCounter()->Get_Data()->FindCounterByClass(cell ? CellIntegerOrDefault(*cell, 0)
                                                                                     : 0);
}

}   // namespace

const IXMLZonePtr& TXJCompanionZone::Get()
{
    // The first call resolves the companion and caches it, even when it is none, so later calls
    // neither climb nor retry.
    if (!FResolved) {
        FCompanion = FindCompanionZone(FZone);
        FResolved = true;
    }
    return FCompanion;
}

IXMLChilledCounterTypePtr FindCompanionChilledCounterType(const IXMLChilledCounterTypePtr& CounterClass,
                                                          const IXMLVocationPtr& Vocation)
{
    if (!CounterClass) return nullptr;
    // A class counts only when its parent is a "ZonesChilledCounters", whose zone gives the
    // companion.
    auto counters = Up<IXMLZonesChilledCounters>(*CounterClass);
    if (!counters) return nullptr;
    return CounterClassOf(FindCompanionZone(ZoneOf(*counters), Vocation), *CounterClass);
}

IXMLChilledCounterPtr FindCompanionChilledCounter(const IXMLChilledCounterPtr& Counter, const IXMLVocationPtr& Vocation)
{
    if (!Counter) return nullptr;
    return CounterOfClassIn(FindCompanionChilledCounterType(ClassOfCounter(*Counter), Vocation), *Counter);
}

IXMLChilledCounterPtr FindCompanionChilledCounter(const IXMLChilledCounterPtr& Counter, TXJCompanionZone& Companion)
{
    if (!Counter) return nullptr;
    auto counterClass = ClassOfCounter(*Counter);
    // Keeps the same parent check as the vocation-based overload but takes the companion zone from
    // the cache.
    if (!counterClass || !Up<IXMLZonesChilledCounters>(*counterClass)) return nullptr;
    return CounterOfClassIn(CounterClassOf(Companion.Get(), *counterClass), *Counter);
}

IXMLZonesWalkInCoolersPtr FindCompanionZonesWalkInCoolers(const IXMLZonesWalkInCoolersPtr& Coolers,
                                                          const IXMLVocationPtr& Vocation)
{
    if (!Coolers) return nullptr;
    auto zone = FindCompanionZone(ZoneOf(*Coolers), Vocation);
    return zone ? zone->Get_ZonesWalkInCoolers() : nullptr;
}

IXMLWalkInCoolerTypePtr FindCompanionWalkInCoolerType(const IXMLWalkInCoolerTypePtr& CoolerClass,
                                                      const IXMLVocationPtr& Vocation)
{
    if (!CoolerClass) return nullptr;
    auto coolers = Up<IXMLZonesWalkInCoolers>(*CoolerClass);
    if (!coolers) return nullptr;
    return CoolerClassOf(FindCompanionZone(ZoneOf(*coolers), Vocation), *CoolerClass);
}

IXMLWalkInCoolerTypePtr FindCompanionWalkInCoolerType(const IXMLWalkInCoolerTypePtr& CoolerClass,
                                                      TXJCompanionZone& Companion)
{
    // Uses the cached companion zone, with the same parent check as the vocation-based overload.
    if (!CoolerClass || !Up<IXMLZonesWalkInCoolers>(*CoolerClass)) return nullptr;
    return CoolerClassOf(Companion.Get(), *CoolerClass);
}

IXMLWaterTowerPtr FindCompanionWaterTower(const IXMLWaterTowerPtr& Tower, const IXMLVocationPtr& Vocation)
{
    if (!Tower) return nullptr;
    auto etude = FindCompanionEtude(Up<IXMLEtudeContainer>(*Tower), Vocation);
    // The tower's parent study gives the companion study, whose child with the tower's local name
    // is the companion.
    return etude ? IntfCast<IXMLWaterTower>(etude->ChildNode(Tower->LocalName())) : nullptr;
}

std::shared_ptr<plat::TXMLNode> FindCompanion(const std::shared_ptr<plat::TXMLNode>& Cell,
                                              const IXMLVocationPtr& Vocation)
{
    // A cell's element is its parent, and the branch is picked by that element's type.
    if (!Cell) return nullptr;
    const std::shared_ptr<plat::TXMLNode> element = Cell->ParentNode();
    if (!element) return nullptr;
    std::shared_ptr<plat::TXMLNode> companion;
    if (auto e = std::dynamic_pointer_cast<IXMLCVC>(element))
        companion = FindCompanionCVC(e, Vocation);
    else if (auto z = std::dynamic_pointer_cast<IXMLZone>(element))
        companion = FindCompanionZone(z, Vocation);
    else if (auto c = std::dynamic_pointer_cast<IXMLChaudiere>(element))
        companion = FindCompanionChaudiere(c, Vocation);
    else if (auto r = std::dynamic_pointer_cast<IXMLRefroidisseur>(element))
        companion = FindCompanionRefroidisseur(r, Vocation);
    else if (auto s = std::dynamic_pointer_cast<IXMLEtudeContainer>(element))
        companion = FindCompanionEtude(s, Vocation);
    else if (auto cc = std::dynamic_pointer_cast<IXMLChilledCounter>(element))
        companion = FindCompanionChilledCounter(cc, Vocation);
    else if (auto ct = std::dynamic_pointer_cast<IXMLChilledCounterType>(element))
        companion = FindCompanionChilledCounterType(ct, Vocation);
    else if (auto wt = std::dynamic_pointer_cast<IXMLWalkInCoolerType>(element))
        companion = FindCompanionWalkInCoolerType(wt, Vocation);
    else if (auto zc = std::dynamic_pointer_cast<IXMLZonesChilledCounters>(element))
        companion = FindCompanionZonesChilledCounters(zc, Vocation);
    else if (auto zw = std::dynamic_pointer_cast<IXMLZonesWalkInCoolers>(element))
        companion = FindCompanionZonesWalkInCoolers(zw, Vocation);
    else if (auto t = std::dynamic_pointer_cast<IXMLWaterTower>(element))
        companion = FindCompanionWaterTower(t, Vocation);
    else if (std::dynamic_pointer_cast<IXMLMesure>(element))
        return nullptr;
    else
        throw plat::Exception("FindCompanion(Node: IXMLNode):IXMLNode ->>" + element->LocalName());
    // Gives none when the element has no companion. Otherwise it gives the companion's child with
    // the cell's local name. Cells of a measure always give none, and any parent type not listed
    // raises plat::Exception with that type's local name.
    return companion ? companion->ChildNode(Cell->LocalName()) : nullptr;
}
