/*
 * Implements refrigerated counters: the zone element with its three temperature classes, each
 * holding a "ChilledCounter"/"Data" list of counters. Lookups follow parent chains or
 * FindChildNode and add no element. Repair goes from zone to class to list to counter with one
 * companion context. A list's repair adds a counter for each entry of the class's root list that
 * has none here, drops counters without a class, then repairs the rest. Counters of the reference
 * building take the model's defaults for their display cabinet, while the others copy their
 * companion's cells.
 */
#include "TXMLZonesChilledCounters.h"

#include "Plat.Text.h"
#include "TXJProject.h"
#include "TXMLElementCoquille.h"
#include "TXMLPlantContainer.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.XML.Vocation.Repair.h"
#include "XJ.EE.kallib.h"

using plat::IntfCast;
using plat::XmlClass;

namespace {

// A class element's counter list, without adding anything; none when a step is missing.
IXMLChilledCounterContainerDataPtr ListOf(const plat::TXMLNode* Class)
{
    // Each step uses FindChildNode, so a missing "ChilledCounter" or "Data" gives none rather than
    // a new element.
    auto container = Class ? Class->FindChildNode("ChilledCounter") : nullptr;
    return std::dynamic_pointer_cast<IXMLChilledCounterContainerData>(container ? container->FindChildNode("Data")
                                                                                : nullptr);
}

// Ordered low, mid, high, matching levels 0 to 2, which index ClassLists in RepairCounters and
// pick the class in AddCounter.
constexpr const char* ClassTagList[] = {"LowTempChilledCounter", "MidTempChilledCounter", "HighTempChilledCounter"};
constexpr const char* ClassLists[] = {"ChilledCounterClassLowTemp", "ChilledCounterClassMidTemp",
                                      "ChilledCounterClassHighTemp"};

// The zone above a class ("ZonesChilledCounters" between).
IXMLZonePtr ZoneOfClass(const plat::TXMLNode& Class)
{
    // The class's parent is "ZonesChilledCounters" and its parent the zone; none when the chain
    // breaks or the node is not a zone.
    auto counters = Class.ParentNode();
    return std::dynamic_pointer_cast<IXMLZone>(counters ? counters->ParentNode() : nullptr);
}

// The class a counter list belongs to ("Data", "ChilledCounter", the class).
IXMLChilledCounterTypePtr ClassOfList(const plat::TXMLNode& List)
{
    auto container = List.ParentNode();
    return std::dynamic_pointer_cast<IXMLChilledCounterType>(container ? container->ParentNode() : nullptr);
}
}   // namespace

std::span<const char* const> TXMLZonesChilledCounters::ClassTags() const { return ClassTagList; }

// A class's size is the total length of its counters, 0 when it has no list.
double TXMLZonesChilledCounters::ClassSize(const plat::TXMLNode* Class)
{
    auto list = ListOf(Class);
    return list ? list->GetTotalLength() : 0;
}

void TXMLZonesChilledCounters::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    XJ_ZONES_CHILLED_COUNTERS_TAGS(XJ_TAG_REG)
}

int TXMLZonesChilledCounters::GetCounterCount()
{
    int n = 0;
    for (const char* tag : ClassTagList)
        if (auto list = ListOf(FindChildNode(tag).get()); list && list->Count() > 1) n += list->Count() - 1;
    return n;
}

void TXMLZonesChilledCounters::RepairOwnChoices()
{
    RepairChoiceCell(*Get_ChilledCountersDehumidification(), "ChilledCountersDehumidification", false);
}

IXMLChilledCounterPtr TXMLZonesChilledCounters::FindCounterById(const std::string& Id)
{
    for (const char* tag : ClassTagList) {
        auto list = ListOf(FindChildNode(tag).get());
        if (!list) continue;
        // The search starts at position 1, like GetCounterCount, and answers the first match in
        // low, mid, high order.
        for (int i = 1; i < list->Count(); ++i) {
            auto counter = list->Get_Item(i);
            if (ElementId(*counter) == Id) return counter;
        }
    }
    return nullptr;
}

void TXMLChilledCounterType::RegisterChildClasses(plat::TXMLRegistrations& r) const {
    XJ_CHILLED_COUNTER_TYPE_TAGS(XJ_TAG_REG)}

std::string TXMLChilledCounterType::GetCaption()
{
    // The base type raises here; the captions are given by the three level classes further down.
    plat::RaiseAbstractError("TXMLChilledCounterType", "GetCaption");
}
int TXMLChilledCounterType::GetLevel() { plat::RaiseAbstractError("TXMLChilledCounterType", "GetLevel"); }

double TXMLChilledCounterType::GetTotalLength()
{
    auto list = ListOf(this);
    return list ? list->GetTotalLength() : 0;
}

void TXMLChilledCounterType::Repair()
{
    TXJCompanionZone companion(ZoneOfClass(*this));
    Repair(companion);
}

void TXMLChilledCounterType::Repair(TXJCompanionZone& Companion)
{
    RepairChoiceCell(*Get_DefrostingType(), "DefrostingType", false);
    RepairChoiceCell(*Get_AntiCondensationControlType(), "AntiCondensationControlType", false);
    RepairChoiceCellWithMessage(*Get_DefrostingControlType(), "DefrostingControlType", 2400, "");
    RepairEfficiency();
    RepairChoiceCellWithMessage(*Get_CoolingRecoveryType(), "CoolingRecoveryType",
                                plant::RefrigerationRecoveryDefault(ZoneOfClass(*this)), "");
    RepairNumberCell(*Get_CoolingRecoveryValue(), false, 0, 0, 30000000);
    RepairBooleanCell(*Get_CoolingLightingRegulation(), false);
    // Counters come last and share the zone's companion context.
    Get_ChilledCounter()->Get_Data()->RepairCounters(Companion);
}

IXMLChilledCounterPtr TXMLChilledCounterType::CounterOfClass(int ClassId)
{
    auto list = ListOf(this);
    return list ? list->FindCounterByClass(ClassId) : nullptr;
}

std::string TXMLChilledCounterLowTemperature::GetCaption() { return "Comptoir basse température"; }
std::string TXMLChilledCounterMidTemperature::GetCaption() { return "Comptoir moyenne température"; }
std::string TXMLChilledCounterHighTemperature::GetCaption() { return "Comptoir haute température"; }

void TXMLChilledCounterContainer::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    XJ_CHILLED_COUNTER_CONTAINER_TAGS(XJ_TAG_REG)
}

void TXMLChilledCounterContainerData::AfterConstruction() { SetItemTag("DataItem", XmlClass<TXMLChilledCounter>()); }

IXMLChilledCounterPtr TXMLChilledCounterContainerData::Get_Item(int Index)
{
    return IntfCast<IXMLChilledCounter>(Nodes(Index));
}
IXMLChilledCounterPtr TXMLChilledCounterContainerData::Add() { return IntfCast<IXMLChilledCounter>(AddItem(-1)); }
IXMLChilledCounterPtr TXMLChilledCounterContainerData::Insert(int Index)
{
    return IntfCast<IXMLChilledCounter>(AddItem(Index));
}

IXMLChilledCounterPtr TXMLChilledCounterContainerData::FindCounterByClass(int ClassId)
{
    // The scan starts at position 0; a counter without a class cell is read with the fallback 0.
    for (int i = 0; i < Count(); ++i) {
        auto counter = Get_Item(i);
        if (CellIntOf(*counter, tags::chilledCounter::ChilledCounterClass, 0) == ClassId) return counter;
    }
    return nullptr;
}

double TXMLChilledCounterContainerData::GetTotalLength()
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += CellNumberOf(*Get_Item(i), tags::chilledCounter::ChilledCounterLength, 0);
    return total;
}

int TXMLChilledCounterContainerData::CountUsedCounters()
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (CellNumberOf(*Get_Item(i), tags::chilledCounter::ChilledCounterLength, 0) > 0) ++n;
    return n;
}

IXMLChilledCounterPtr TXMLChilledCounterContainerData::GetUsedCounter(int Index)
{
    // A negative Index is refused at once; for lengths 0, 2, 0, 5 and Index 1 the item at position
    // 3 is answered, because items of length 0 do not advance the count.
    if (Index < 0) return nullptr;
    int used = -1;
    for (int i = 0; i < Count(); ++i) {
        auto counter = Get_Item(i);
        if (CellNumberOf(*counter, tags::chilledCounter::ChilledCounterLength, 0) > 0 && ++used == Index)
            return counter;
    }
    return nullptr;
}

IXMLChilledCounterPtr TXMLChilledCounterContainerData::AddCounter(const std::string& Name, bool /*ReadOnly*/,
                                                                  bool Mirror)
{
    // Nothing is added when CanAddCounter refuses.
    if (!CanAddCounter()) return nullptr;
    std::string name = Name;
    // The user is asked only for an empty Name, and a cancelled prompt adds nothing.
    if (name.empty() &&
        !plant::AskNewName("Création d'un nouveau comptoir réfrigéré", "Entrez le nom du comptoir :", name))
        return nullptr;
    auto counter = Add();
    counter->Set_Id(NewUniqueID());
    counter->Set_DisplayName(name);
    auto zone = counter->GetZone();
    auto cls = ClassOfList(*this);
    // A mirror copy is made only for a counter of a reference zone whose class is known; its level
    // picks the same class in the companion zone, and a level outside 0 to 2 gives no copy.
    if (Mirror && zone && cls && IsReferenceZone(*zone)) {
        if (auto companion = FindCompanionZone(zone)) {
            auto counters = companion->Get_ZonesChilledCounters();
            IXMLChilledCounterTypePtr target;
            switch (cls->GetLevel()) {
            case 0: target = counters->Get_LowTempChilledCounter(); break;
            case 1: target = counters->Get_MidTempChilledCounter(); break;
            case 2: target = counters->Get_HighTempChilledCounter(); break;
            default: break;
            }
            // The copy is taken after the Id and the name are set.
            if (target) plant::AppendCopy(*target->Get_ChilledCounter()->Get_Data(), *counter);
        }
    }
    return counter;
}

void TXMLChilledCounterContainerData::RepairCounters()
{
    auto cls = ClassOfList(*this);
    // The context is built from the zone above the list's class, or from none when there is no
    // class.
    TXJCompanionZone companion(cls ? ZoneOfClass(*cls) : nullptr);
    RepairCounters(companion);
}

void TXMLChilledCounterContainerData::RepairCounters(TXJCompanionZone& Companion)
{
    auto cls = ClassOfList(*this);
    const int level = cls ? cls->GetLevel() : -1;
    // A class level outside 0 to 2 leaves the list untouched.
    if (level < 0 || level > 2) return;
    const std::string listName = ClassLists[level];
    IXJRootContainerHost* host = GetRootContainerHost();
    TXJItemList* classes = host ? host->GetList(listName) : nullptr;
    // A missing root list throws instead of leaving the list unrepaired.
    if (!classes) throw plat::Exception("Liste " + listName + " non existante");
    for (int i = 0; i < classes->Count(); ++i) {
        const TXJItemOfList item = classes->Items(i);
        // Classes that already have a counter are skipped, so repeated repairs add no second one.
        if (FindCounterByClass(item.ID)) continue;
        // The class cell gets the entry's description as its text and the entry's ID as its
        // number.
        if (auto counter = AddCounter(item.Description, false, true)) {
            auto cell = counter->Get_ChilledCounterClass();
            cell->Set_Value(item.Description);
            cell->Set_ValueDouble(item.ID);
        }
    }
    // The loop runs backwards so that Delete(i) does not move any counter still to be visited;
    // counters whose class number is 0 are removed, and the others are repaired.
    for (int i = Count() - 1; i >= 0; --i) {
        auto counter = Get_Item(i);
        if (counter->Get_ChilledCounterClass()->Get_ValueDouble() == 0)
            Delete(i);
        else
            counter->Repair(Companion);
    }
}

void TXMLChilledCounter::RegisterChildClasses(plat::TXMLRegistrations& r) const {XJ_CHILLED_COUNTER_TAGS(XJ_TAG_REG)}

std::string TXMLChilledCounter::Get_Id()
{
    return ElementId(*this);
}
void TXMLChilledCounter::Set_Id(const std::string& Value) { SetChildValue("Id", Value); }

IXMLZonePtr TXMLChilledCounter::GetZone()
{
    std::shared_ptr<plat::TXMLNode> node = ParentNode();
    // Five parents up: "Data", "ChilledCounter", the class, "ZonesChilledCounters", then the zone;
    // none when the chain is shorter or ends elsewhere.
    for (int step = 1; node && step < 5; ++step) node = node->ParentNode();
    return std::dynamic_pointer_cast<IXMLZone>(node);
}

bool TXMLChilledCounter::RenameCounter(const std::string& NewName)
{
    auto companion = FindCompanionChilledCounter(IntfCast<IXMLChilledCounter>(shared_from_this()));
    auto zone = GetZone();
    // Outside the reference building, a counter that has a companion cannot be renamed; a
    // reference counter or one without a companion is renamed together with its pair, if it has
    // one.
    if (!(zone && IsReferenceZone(*zone)) && companion) return false;
    return plant::RenameGroupPair(*this, companion, NewName,
                                  "Renommer le comptoir réfrigéré : ", "Entrez le nouveau nom du comptoir :");
}

bool TXMLChilledCounter::DeleteCounter(bool DeleteCompanion, bool Ask)
{
    auto companion = FindCompanionChilledCounter(IntfCast<IXMLChilledCounter>(shared_from_this()));
    auto zone = GetZone();
    // The same rule as for renaming decides whether deletion is allowed; AgreeGroupDeletion may
    // ask before going on.
    const bool allowed = (zone && IsReferenceZone(*zone)) || !companion;
    if (!plant::AgreeGroupDeletion(
            *this, companion, [](auto& c) { return c.Get_ProposedChanged(); }, allowed, Ask,
            "Voulez-vous supprimer le comptoir correspondant dans le bâtiment proposé?", DeleteCompanion))
        return false;
    auto list = ParentNode();
    if (!list) return false;
    // The counter leaves its own list first; the companion is removed only when DeleteCompanion is
    // set and one was found.
    list->RemoveChild(*this);
    if (DeleteCompanion && companion)
        if (auto other = companion->ParentNode()) other->RemoveChild(*companion);
    return true;
}

void TXMLChilledCounter::Repair()
{
    TXJCompanionZone companion(GetZone());
    Repair(companion);
}

void TXMLChilledCounter::Repair(TXJCompanionZone& Companion)
{
    auto zone = GetZone();
    // In the reference building, the length is kept within 0 to 10000 with no default, and the
    // airflow, lighting and anti-condensation cells take the model's constants for the cabinet
    // type.
    if (zone && IsReferenceZone(*zone)) {
        RepairNumberCell(*Get_ChilledCounterLength(), false, 0, 0, 10000);
        const int cabinet =
            GetDisplayCabinetTypeFromID(static_cast<std::uint16_t>(Get_ChilledCounterClass()->ValueAsInteger(0)));
        struct TDefault {
            IXMLElementCoquillePtr Cell;
            TXJRefrigerationCstType Kind;
        };
        for (const TDefault& d : {TDefault{Get_ChilledCounterAirFlow(), rktVentilation},
                                  TDefault{Get_ChilledCounterLightingDensity(), rktLighting},
                                  TDefault{Get_ChilledCounterAntiCondensation(), rktAntiFogging}}) {
            const TXJRefrigerationCstType kind = d.Kind;
            const double value =
                plant::FromModel([cabinet, kind](TXJProject& m) { return m.GetDisplayCabinetConstant(cabinet, kind); });
            const bool known = value >= 0;   // the model's -1 records nothing
            RepairNumberCell(*d.Cell, known, known ? value : 0, 0, 100);
        }
        return;
    }
    // Outside the reference building the four cells take the companion's values, and nothing
    // changes when there is no companion.
    if (auto companion = FindCompanionChilledCounter(IntfCast<IXMLChilledCounter>(shared_from_this()), Companion)) {
        Get_ChilledCounterLength()->Assign(*companion->Get_ChilledCounterLength());
        Get_ChilledCounterAirFlow()->Assign(*companion->Get_ChilledCounterAirFlow());
        Get_ChilledCounterLightingDensity()->Assign(*companion->Get_ChilledCounterLightingDensity());
        Get_ChilledCounterAntiCondensation()->Assign(*companion->Get_ChilledCounterAntiCondensation());
    }
}
