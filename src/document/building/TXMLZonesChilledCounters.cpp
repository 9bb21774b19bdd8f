#include "TXMLZonesChilledCounters.h"

#include "TXMLElementCoquille.h"
#include "TXMLPlantContainer.h"

using plat::IntfCast;
using plat::XmlClass;

namespace {

// A class element's counter list, without adding anything; none when a step is missing.
IXMLChilledCounterContainerDataPtr ListOf(const plat::TXMLNode* Class) {
    auto container = Class ? Class->FindChildNode("ChilledCounter") : nullptr;
    return std::dynamic_pointer_cast<IXMLChilledCounterContainerData>(container ? container->FindChildNode("Data")
                                                                                : nullptr);
}

constexpr const char* ClassTags[] = {"LowTempChilledCounter", "MidTempChilledCounter", "HighTempChilledCounter"};

} // namespace

void TXMLZonesChilledCounters::RegisterChildClasses(plat::TXMLRegistrations& r) const {
    XJ_ZONES_CHILLED_COUNTERS_TAGS(XJ_TAG_REG)
}

double TXMLZonesChilledCounters::GetTotalCounterLength() {
    double total = 0;
    for (const char* tag : ClassTags)
        if (auto list = ListOf(FindChildNode(tag).get())) total += list->GetTotalLength();
    return total;
}

int TXMLZonesChilledCounters::GetCounterCount() {
    int n = 0;
    for (const char* tag : ClassTags)
        if (auto list = ListOf(FindChildNode(tag).get()); list && list->Count() > 1) n += list->Count() - 1;
    return n;
}

IXMLChilledCounterTypePtr TXMLZonesChilledCounters::GetUsedClass(int Index) {
    int used = -1;
    for (const char* tag : ClassTags) {
        auto cls = FindChildNode(tag);
        auto list = ListOf(cls.get());
        if (list && list->GetTotalLength() > 0) ++used;
        if (used == Index && list && list->GetTotalLength() > 0) return IntfCast<IXMLChilledCounterType>(cls);
    }
    return nullptr;
}

IXMLChilledCounterPtr TXMLZonesChilledCounters::FindCounterById(const std::string& Id) {
    for (const char* tag : ClassTags) {
        auto list = ListOf(FindChildNode(tag).get());
        if (!list) continue;
        for (int i = 1; i < list->Count(); ++i) {
            auto counter = list->Get_Item(i);
            if (ElementId(*counter) == Id) return counter;
        }
    }
    return nullptr;
}

void TXMLChilledCounterType::RegisterChildClasses(plat::TXMLRegistrations& r) const {
    XJ_CHILLED_COUNTER_TYPE_TAGS(XJ_TAG_REG)
}

std::string TXMLChilledCounterType::GetCaption() { plat::RaiseAbstractError("TXMLChilledCounterType", "GetCaption"); }
int TXMLChilledCounterType::GetLevel() { plat::RaiseAbstractError("TXMLChilledCounterType", "GetLevel"); }

double TXMLChilledCounterType::GetTotalLength() {
    auto list = ListOf(this);
    return list ? list->GetTotalLength() : 0;
}

IXMLChilledCounterPtr TXMLChilledCounterType::CounterOfClass(int ClassId) {
    auto list = ListOf(this);
    return list ? list->FindCounterByClass(ClassId) : nullptr;
}

std::string TXMLChilledCounterLowTemperature::GetCaption() { return "Comptoir basse température"; }
std::string TXMLChilledCounterMidTemperature::GetCaption() { return "Comptoir moyenne température"; }
std::string TXMLChilledCounterHighTemperature::GetCaption() { return "Comptoir haute température"; }

void TXMLChilledCounterContainer::RegisterChildClasses(plat::TXMLRegistrations& r) const {
    XJ_CHILLED_COUNTER_CONTAINER_TAGS(XJ_TAG_REG)
}

void TXMLChilledCounterContainerData::AfterConstruction() { SetItemTag("DataItem", XmlClass<TXMLChilledCounter>()); }

IXMLChilledCounterPtr TXMLChilledCounterContainerData::Get_Item(int Index) {
    return IntfCast<IXMLChilledCounter>(Nodes(Index));
}
IXMLChilledCounterPtr TXMLChilledCounterContainerData::Add() { return IntfCast<IXMLChilledCounter>(AddItem(-1)); }
IXMLChilledCounterPtr TXMLChilledCounterContainerData::Insert(int Index) {
    return IntfCast<IXMLChilledCounter>(AddItem(Index));
}

IXMLChilledCounterPtr TXMLChilledCounterContainerData::FindCounterByClass(int ClassId) {
    for (int i = 0; i < Count(); ++i) {
        auto counter = Get_Item(i);
        if (CellIntOf(*counter, "ChilledCounterClass", 0) == ClassId) return counter;
    }
    return nullptr;
}

double TXMLChilledCounterContainerData::GetTotalLength() {
    double total = 0;
    for (int i = 0; i < Count(); ++i) total += CellNumberOf(*Get_Item(i), "ChilledCounterLength", 0);
    return total;
}

int TXMLChilledCounterContainerData::CountUsedCounters() {
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (CellNumberOf(*Get_Item(i), "ChilledCounterLength", 0) > 0) ++n;
    return n;
}

IXMLChilledCounterPtr TXMLChilledCounterContainerData::GetUsedCounter(int Index) {
    if (Index < 0) return nullptr;
    int used = -1;
    for (int i = 0; i < Count(); ++i) {
        auto counter = Get_Item(i);
        if (CellNumberOf(*counter, "ChilledCounterLength", 0) > 0 && ++used == Index) return counter;
    }
    return nullptr;
}

void TXMLChilledCounter::RegisterChildClasses(plat::TXMLRegistrations& r) const { XJ_CHILLED_COUNTER_TAGS(XJ_TAG_REG) }

std::string TXMLChilledCounter::Get_Id() { return ElementId(*this); }
void TXMLChilledCounter::Set_Id(const std::string& Value) { SetChildValue("Id", Value); }

IXMLZonePtr TXMLChilledCounter::GetZone() {
    std::shared_ptr<plat::TXMLNode> node = ParentNode();
    for (int step = 1; node && step < 5; ++step) node = node->ParentNode();
    return std::dynamic_pointer_cast<IXMLZone>(node);
}
